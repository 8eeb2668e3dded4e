/*
 * Reads a file into one string, block by block in binary mode.
 */
#include "engine/services/WholeFile.h"

#include <array>
#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> WholeFile::read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    std::error_code ec;
    // The size only saves reallocations; the loop reads to the end without it.
    if (const auto size = std::filesystem::file_size(file, ec); !ec) bytes.reserve(size);
    // The last, short block fails read() but still counts in gcount().
    std::array<char, 64 * 1024> block;
    while (in.read(block.data(), block.size()) || in.gcount() > 0) bytes.append(block.data(), static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return std::nullopt;
    return bytes;
}

}  // namespace engine
