/*
 * Renames an unusable file and then its SQLite companions. The file itself goes first: when that
 * rename fails, nothing has been touched and the caller gets nullopt.
 */
#include "engine/services/DamagedFile.h"

#include <string>
#include <string_view>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

}  // namespace

std::optional<fs::path> DamagedFile::moveAside(const fs::path& file) {
    const fs::path movedTo = withSuffix(file, ".corrupt");
    std::error_code ec;
    fs::rename(file, movedTo, ec);
    if (ec) return std::nullopt;
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = withSuffix(file, journal);
        if (fs::exists(companion, ec)) {
            // "a.db-wal" becomes "a.db.corrupt-wal", the name SQLite looks for beside
            // "a.db.corrupt".
            fs::rename(companion, withSuffix(movedTo, journal), ec);
            // Left in place, the journal would be taken for the fresh file's.
            if (ec) fs::remove(companion, ec);
        }
    }
    return movedTo;
}

}  // namespace engine
