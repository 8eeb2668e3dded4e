#include "engine/services/DataFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes a rename in the folder survive a power cut. Failure here is not
// reported: the new file is complete either way.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

std::optional<fs::path> DataFolder::pathOf(std::string_view name) const {
    if (!isSafeRelativeName(name)) return std::nullopt;
    return root_ / fs::path(name);
}

bool DataFolder::exists(std::string_view name) const {
    auto file = pathOf(name);
    std::error_code ec;
    return file && fs::exists(*file, ec);
}

bool DataFolder::write(std::string_view name, std::string_view bytes) const {
    auto file = pathOf(name);
    if (!file) return false;
    fs::path folder = file->parent_path();
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return false;

    // A name of its own for each write, so two writers of the same file
    // never share a temporary file.
    static std::atomic<unsigned> counter{0};
    fs::path temp = folder / ("." + file->filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                              std::to_string(counter.fetch_add(1)));
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    if (ok) {
        fs::rename(temp, *file, ec);
        ok = !ec;
    }
    if (!ok) {
        fs::remove(temp, ec);
        return false;
    }
    syncFolder(folder);
    return true;
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    auto file = pathOf(name);
    std::error_code ec;
    if (!file || !fs::is_regular_file(*file, ec)) return std::nullopt;
    std::ifstream in(*file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// True when a file was there and is now gone.
bool DataFolder::remove(std::string_view name) const {
    auto file = pathOf(name);
    if (!file) return false;
    std::error_code ec;
    return fs::remove(*file, ec) && !ec;
}

fs::path DataFolder::defaultRoot(std::string_view appFolder) {
    const std::string folder(appFolder);
    // Relative values are ignored, as the XDG base-directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / folder;
    }
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / folder;
    }
    return fs::path("/tmp") / folder;
}

}  // namespace engine
