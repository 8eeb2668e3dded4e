#include "engine/services/DamagedFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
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
    // A name no file has: renameat2 with RENAME_NOREPLACE fails rather than
    // replace an older copy, so two starts never pick the same name.
    fs::path movedTo;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        movedTo = withSuffix(file, n == 1 ? ".corrupt" : ".corrupt-" + std::to_string(n));
        if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, movedTo.c_str(), RENAME_NOREPLACE) == 0) break;
        // A file system without the flag: a free name is taken as it is.
        if (errno == EINVAL && !fs::exists(fs::symlink_status(movedTo, ec))) {
            fs::rename(file, movedTo, ec);
            if (ec) return std::nullopt;
            break;
        }
        if (errno != EEXIST && errno != EINVAL) return std::nullopt;
        movedTo.clear();
    }
    if (movedTo.empty()) return std::nullopt;
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        const fs::path companion = withSuffix(file, journal);
        if (fs::exists(companion, ec)) {
            fs::rename(companion, withSuffix(movedTo, journal), ec);
            if (ec) fs::remove(companion, ec);
        }
    }
    return movedTo;
}

}  // namespace engine
