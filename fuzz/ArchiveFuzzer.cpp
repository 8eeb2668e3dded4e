// Dictionary extraction from an archive of any bytes, read from its file
// and from memory: at most the one expected file appears in the data
// folder, never anything else, and both readings agree.
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "engine/services/DataFolder.h"
#include "fuzz/FuzzContext.h"
#include "fuzz/FuzzFolder.h"
#include "game/BDD/ZipExtractor.h"

// Writes the input as EN.zip in a scratch folder and unpacks its entry EN.rar twice, from that
// file and from the bytes in memory, each time into a folder of its own, trapping when a file or a
// flag disagrees. The whole scratch folder is counted after the first extraction and before the
// second, whose output would upset the count. An archive that is refused is a normal outcome, as
// long as it leaves no file and written is false.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto scope = septet_fuzz::freshContext();
    const auto root = septet_fuzz::scratchFolder("archive");
    const auto archive = root / "EN.zip";
    septet_fuzz::writeFile(archive, data, size);
    const auto dataFolder = root / "data";
    std::filesystem::create_directories(dataFolder);
    const ZipExtractor::Result result =
        ZipExtractor::extractEntry(archive, "EN.rar", engine::DataFolder(dataFolder), 1u << 20);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder)) {
        if (entry.path().filename() != "EN.rar") __builtin_trap();
        ++files;
    }
    if (files != (result.written ? 1 : 0)) __builtin_trap();
    if (result.written != result.ok()) __builtin_trap();
    // The archive itself is the 1: two regular files when EN.rar was written, else one. A folder
    // named EN.rar passes the loop above but fails here.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) entries += entry.is_regular_file();
    if (entries != 1u + files) __builtin_trap();

    const auto fromMemory = root / "memory";
    std::filesystem::create_directories(fromMemory);
    const ZipExtractor::Result inMemory = ZipExtractor::extractEntryFromBytes(
        std::string_view(reinterpret_cast<const char*>(data), size), "EN.zip", "EN.rar", engine::DataFolder(fromMemory), 1u << 20);
    if (inMemory.written != result.written) __builtin_trap();
    int memoryFiles = 0;
    for (const auto& entry : std::filesystem::directory_iterator(fromMemory)) {
        if (entry.path().filename() != "EN.rar") __builtin_trap();
        ++memoryFiles;
    }
    if (memoryFiles != files) __builtin_trap();
    return 0;
}
