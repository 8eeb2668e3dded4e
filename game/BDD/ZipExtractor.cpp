#include "game/BDD/ZipExtractor.h"

#include <chrono>

#include "game/BDD/ZipEntryUnpacker.h"

namespace fs = std::filesystem;

namespace {

ZipExtractor::Result unpackAll(ZipEntryUnpacker& unpacker) {
    while (!unpacker.step(std::chrono::hours(1))) {
    }
    return unpacker.result();
}

}  // namespace

ZipExtractor::Result ZipExtractor::extractEntry(const fs::path& archivePath, std::string_view entryName,
                                                const engine::DataFolder& folder, std::uint64_t maxBytes) {
    return unpackAll(*ZipEntryUnpacker::fromFile(archivePath, entryName, folder, maxBytes));
}

ZipExtractor::Result ZipExtractor::extractEntryFromBytes(std::string_view bytes, std::string_view archiveName,
                                                         std::string_view entryName, const engine::DataFolder& folder,
                                                         std::uint64_t maxBytes) {
    return unpackAll(*ZipEntryUnpacker::fromBytesInPlace(bytes, archiveName, entryName, folder, maxBytes));
}
