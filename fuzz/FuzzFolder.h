/*
 * Gives the fuzz targets a folder on disk and places each input there as a file, for code that
 * takes a path rather than bytes.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace septet_fuzz {

// A folder of this process under the system's temporary folder, emptied
// before each input.
inline std::filesystem::path scratchFolder(std::string_view target) {
    // Fixed by the first call, so a process must keep to one target name. The process id keeps
    // parallel runs from emptying each other's folder.
    static const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                                ("septet-fuzz-" + std::string(target) + "-" + std::to_string(::getpid()));
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder);
    return folder;
}

inline void writeFile(const std::filesystem::path& file, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace septet_fuzz
