/*
 * Serves files from below one directory descriptor, opened in the constructor and held until
 * destruction, so lookups stay with that directory even if its path is later renamed. A request
 * path is split at slashes and all its parts are checked before the first system call. The parts
 * are then opened one by one, each relative to the previous directory. Success hands the caller an
 * open descriptor.
 */
#include "ServedFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Keeps empty parts: "a//b" gives "a", "", "b", and an empty path gives one empty part, so
// isPlainName refuses both and parts.back() always exists.
std::vector<std::string_view> split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t slash = path.find('/', start);
        parts.push_back(path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) return parts;
        start = slash + 1;
    }
}

}  // namespace

ServedFolder::ServedFolder(std::filesystem::path folder)
    : folder_(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

ServedFolder::~ServedFolder() {
    if (folder_ >= 0) ::close(folder_);
}

bool ServedFolder::isPlainName(std::string_view name) {
    if (name.empty() || name.size() > 255 || name.front() == '.') return false;
    // Unsigned, so that UTF-8 bytes from 0x80 up do not turn negative and count as control bytes.
    for (const unsigned char c : name)
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f) return false;
    return true;
}

std::optional<ServedFolder::OpenFile> ServedFolder::open(std::string_view relative, Refusal& refusal) const {
    const auto parts = split(relative);
    if (parts.size() > 8) {
        refusal = Refusal::BadName;
        return std::nullopt;
    }
    for (const auto part : parts)
        if (!isPlainName(part)) {
            refusal = Refusal::BadName;
            return std::nullopt;
        }
    if (folder_ < 0) {
        refusal = Refusal::NotFound;
        return std::nullopt;
    }
    int dir = folder_;
    for (size_t i = 0; i + 1 < parts.size(); ++i) {
        // O_NOFOLLOW covers only the last component of a path, hence one openat per part.
        const int next = ::openat(dir, std::string(parts[i]).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // folder_ must stay open for later requests; only intermediate directories are closed.
        if (dir != folder_) ::close(dir);
        if (next < 0) {
            refusal = Refusal::NotFound;
            return std::nullopt;
        }
        dir = next;
    }
    const int fd = ::openat(dir, std::string(parts.back()).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (dir != folder_) ::close(dir);
    if (fd < 0) {
        refusal = errno == ELOOP ? Refusal::NotAFile : Refusal::NotFound;
        return std::nullopt;
    }
    struct stat info {};
    // Checks the opened descriptor, not the name, which could meanwhile point to another file.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        refusal = Refusal::NotAFile;
        return std::nullopt;
    }
    return OpenFile{fd, static_cast<unsigned long long>(info.st_size)};
}
