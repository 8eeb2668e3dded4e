/*
 * Checks and opens files by the kind of thing found at their name. The name checks use lstat and
 * touch nothing; open checks again on the descriptor it got, since the name may have changed in
 * between. read goes through open, so it refuses the same kinds. Failures come back as text, and a
 * caller owns the descriptor open returns.
 */
#include "engine/services/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

namespace {

std::string kindOf(mode_t mode) {
    if (S_ISLNK(mode)) return "is a link";
    if (S_ISFIFO(mode)) return "is a FIFO";
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISSOCK(mode)) return "is a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    return S_ISREG(mode) ? "" : "is not a regular file";
}

}  // namespace

std::string RegularFile::refusal(const std::filesystem::path& file) {
    struct stat info {};
    // A missing name is no refusal, so a caller may create it; other errors, such as a folder that
    // cannot be searched, are.
    if (::lstat(file.c_str(), &info) != 0) return errno == ENOENT ? "" : std::strerror(errno);
    return kindOf(info.st_mode);
}

std::string RegularFile::databaseRefusal(const std::filesystem::path& file) {
    // The empty suffix checks the database itself first; the first refusal ends the search.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        std::filesystem::path name = file;
        name += suffix;
        if (std::string why = refusal(name); !why.empty()) return name.string() + " " + why;
    }
    return "";
}

int RegularFile::open(const std::filesystem::path& file, Mode mode, std::string& why) {
    int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    // Truncate opens like ReadWrite, without O_TRUNC, which would empty the file before its kind
    // is known.
    flags |= mode == Mode::Read ? O_RDONLY : (O_RDWR | O_CREAT);
    const int fd = ::open(file.c_str(), flags, 0644);
    if (fd < 0) {
        // Kept because the lstat in refusal can overwrite errno.
        const int error = errno;
        // ELOOP is what O_NOFOLLOW gives for a link; a folder or a FIFO
        // opened for writing gives other errors: name the kind for each.
        const std::string kind = refusal(file);
        why = !kind.empty() && (error == ELOOP || error == EISDIR || error == ENXIO || error == EOPNOTSUPP)
                  ? kind
                  : std::strerror(error);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        why = ::fstat(fd, &info) == 0 ? kindOf(info.st_mode) : std::strerror(errno);
        ::close(fd);
        return -1;
    }
    if ((mode == Mode::Truncate && ::ftruncate(fd, 0) != 0) ||
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<std::string> RegularFile::read(const std::filesystem::path& file, std::string& why) {
    const int fd = open(file, Mode::Read, why);
    if (fd < 0) return std::nullopt;
    std::string bytes;
    struct stat info {};
    // Only a size hint: the loop reads until read gives 0, so a file that grows or shrinks
    // meanwhile is still taken to its end.
    if (::fstat(fd, &info) == 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
    char block[64 * 1024];
    while (true) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            why = std::strerror(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(block, static_cast<std::size_t>(got));
    }
    ::close(fd);
    return bytes;
}

}  // namespace engine
