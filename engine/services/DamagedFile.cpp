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

// rename that fails with EEXIST rather than replace a file; EINVAL where
// the file system cannot say (the browser's has no renameat2).
int renameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef __EMSCRIPTEN__
    (void)from;
    (void)to;
    errno = EINVAL;
    return -1;
#else
    return ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE);
#endif
}

}  // namespace

std::optional<fs::path> DamagedFile::moveAside(const fs::path& file) {
    // A name no file has: renameat2 with RENAME_NOREPLACE fails rather than
    // replace an older copy, so two starts never pick the same name.
    fs::path movedTo;
    std::error_code ec;
    for (int n = 1; n < 1000; ++n) {
        movedTo = withSuffix(file, n == 1 ? ".corrupt" : ".corrupt-" + std::to_string(n));
        if (renameNoReplace(file, movedTo) == 0) break;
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
