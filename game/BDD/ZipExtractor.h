#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {
class DataFolder;
}

// Takes one expected file out of a zip archive into the data folder. Only
// the entry of that exact name is read; every other entry (another file, a
// link, a name that would leave the folder) is left in the archive. The
// archive is read where it is: its file is opened without following a link
// and only when it is a regular file (a FIFO is refused, never waited on).
// The bytes go to a temporary file of this process only (created with
// O_CREAT|O_EXCL|O_NOFOLLOW in the data folder), which is checked, synced
// once and renamed into place when complete: a failed or stopped
// extraction never leaves a partial file under the entry's name, and a link
// planted in the folder is never followed.
class ZipExtractor {
public:
    struct Result {
        bool written = false;
        // Entries of the archive other than the expected one, not extracted.
        int ignored = 0;
        // Empty when the entry was read and written.
        std::string error;
        // The error came from a disk with no room left (ENOSPC, EDQUOT).
        bool diskFull = false;
        bool ok() const { return error.empty(); }
    };

    // Writes at most maxBytes: a larger entry (a zip bomb) stops cleanly.
    static Result extractEntry(const std::filesystem::path& archive, std::string_view entryName,
                               const engine::DataFolder& folder, std::uint64_t maxBytes);
    // The same from an archive's bytes in memory, named archiveName in
    // messages.
    static Result extractEntryFromBytes(std::string_view archive, std::string_view archiveName,
                                        std::string_view entryName, const engine::DataFolder& folder,
                                        std::uint64_t maxBytes);
};
