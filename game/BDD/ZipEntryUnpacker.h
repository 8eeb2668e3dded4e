#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "game/BDD/ZipExtractor.h"

namespace engine {
class DataFolder;
}

// Unpacks one expected entry of a zip archive into the data folder a slice
// at a time, so that a page can spread a large dictionary over its frames.
// The checks and the file handling are ZipExtractor's (see there): the
// bytes go to a temporary file, renamed into place once all are in and
// checked; a failed or dropped unpacking leaves nothing under the entry's
// name.
class ZipEntryUnpacker {
public:
    static std::unique_ptr<ZipEntryUnpacker> fromFile(const std::filesystem::path& archive, std::string_view entryName,
                                                      const engine::DataFolder& folder, std::uint64_t maxBytes);
    // Keeps its own copy of the bytes, or reads them where they are
    // (`bytes` must then outlive the unpacker).
    static std::unique_ptr<ZipEntryUnpacker> fromBytes(std::string bytes, std::string_view archiveName,
                                                       std::string_view entryName, const engine::DataFolder& folder,
                                                       std::uint64_t maxBytes);
    static std::unique_ptr<ZipEntryUnpacker> fromBytesInPlace(std::string_view bytes, std::string_view archiveName,
                                                              std::string_view entryName,
                                                              const engine::DataFolder& folder, std::uint64_t maxBytes);
    ~ZipEntryUnpacker();
    ZipEntryUnpacker(const ZipEntryUnpacker&) = delete;
    ZipEntryUnpacker& operator=(const ZipEntryUnpacker&) = delete;

    // Unpacks until the budget is spent (at least one block) or the entry
    // is done; true once it is done, written or failed.
    bool step(std::chrono::steady_clock::duration budget);
    bool done() const { return done_; }
    // The entry's bytes written so far and its whole size (0 when the
    // archive does not say).
    std::uint64_t written() const { return total_; }
    std::uint64_t size() const { return size_; }
    const ZipExtractor::Result& result() const { return result_; }

    struct Parts;

private:
    ZipEntryUnpacker();
    void open(std::string_view bytes, std::string_view archiveName, std::string name,
              const engine::DataFolder& folder, std::uint64_t maxBytes);
    void begin(std::string name, const engine::DataFolder& folder, std::uint64_t maxBytes);
    void fail(std::string error);
    void finish();

    std::unique_ptr<Parts> parts_;
    std::string ownedBytes_;
    ZipExtractor::Result result_;
    std::uint64_t total_ = 0;
    std::uint64_t size_ = 0;
    std::uint64_t maxBytes_ = 0;
    bool done_ = false;
};
