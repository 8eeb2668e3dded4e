/*
 * Keeps named files under one root folder and replaces them whole. Reading, writing and removing
 * resolve the name through pathOf, and a refused name ends the call as a failure. A write runs
 * from createTemporary through the bytes to commitTemporary, which syncs the content before
 * renaming it into place. A process killed on the way leaves a name that isTemporaryName
 * recognises, for removeTemporaryFiles to clear. The static defaultRoot and prepare choose and
 * check a root before an instance is needed.
 */
#include "engine/services/DataFolder.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <vector>

#include "engine/services/ProcessTag.h"
#include "engine/services/RegularFile.h"
#include "engine/services/Resources.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// write may take fewer bytes than it was given, so the loop goes on with the rest; a call
// interrupted by a signal is repeated. On false, errno still holds the reason.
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

// Reads errno, so it has to come right after the failed call, before another can overwrite it.
std::error_code lastError() { return std::error_code(errno, std::generic_category()); }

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
    std::error_code error;
    return write(name, bytes, error);
}

bool DataFolder::write(std::string_view name, std::string_view bytes, std::error_code& error) const {
    fs::path temp;
    const int fd = createTemporary(name, temp, error);
    if (fd < 0) return false;
    if (!writeAll(fd, bytes)) {
        // Taken before close and remove, either of which may change errno.
        error = lastError();
        ::close(fd);
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    // Hands over both fd and temp: from here commitTemporary closes the one and renames or removes
    // the other.
    return commitTemporary(fd, temp, name, error);
}

int DataFolder::createTemporary(std::string_view name, fs::path& temp, std::error_code& error) const {
    auto file = pathOf(name);
    if (!file) {
        error = std::make_error_code(std::errc::invalid_argument);
        return -1;
    }
    const fs::path folder = file->parent_path();
    // The name may contain subfolders, which are made here when missing.
    fs::create_directories(folder, error);
    if (error) return -1;
    // A name of its own for each file, so two writers of the same file
    // never share a temporary file.
    static std::atomic<unsigned> counter{0};
    // It lies in the target's own folder because a rename is atomic only within one file system.
    // With a process tag of 4711, the first file for "en.db" is ".en.db.tmp4711-0". The shape must
    // stay in step with isTemporaryName, or leftovers are no longer found.
    temp = folder / ("." + file->filename().string() + ".tmp" + processTag() + "-" +
                     std::to_string(counter.fetch_add(1)));
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) error = lastError();
    return fd;
}

bool DataFolder::commitTemporary(int fd, const fs::path& temp, std::string_view name, std::error_code& error,
                                 Sync sync) const {
    // A refused name does not return at once: fd must still be closed and temp removed below.
    auto file = pathOf(name);
    bool ok = file.has_value();
    if (!ok) error = std::make_error_code(std::errc::invalid_argument);
    // Must precede the rename; otherwise a power cut could leave the new name on a file whose
    // content never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        error = lastError();
        ok = false;
    }
    // close stands first in the condition so that it runs even after a failure, while the earlier
    // error is the one kept.
    if (::close(fd) != 0 && ok) {
        error = lastError();
        ok = false;
    }
    if (ok) {
        fs::rename(temp, *file, error);
        ok = !error;
    }
    if (!ok) {
        // A separate code, so the clean-up does not overwrite the reason in error.
        std::error_code ignored;
        fs::remove(temp, ignored);
        return false;
    }
    if (sync == Sync::FileAndFolder) syncFolder(file->parent_path());
    return true;
}

bool DataFolder::isTemporaryName(std::string_view fileName) {
    // "." + name + ".tmp" + pid + "-" + counter
    if (fileName.size() < 8 || fileName[0] != '.') return false;
    // The last ".tmp" counts, since the file's own name may contain one: ".a.tmp.tmp12-3" has the
    // tail "12-3". A position below 2 would mean no name after the dot.
    const std::size_t tmp = fileName.rfind(".tmp");
    if (tmp == std::string_view::npos || tmp < 2) return false;
    const std::string_view tail = fileName.substr(tmp + 4);
    const std::size_t dash = tail.find('-');
    // Both parts must be non-empty, because the digit test below is true for empty text. "12-3"
    // passes, "12-" fails here, and "1-2-3" fails later on its second dash.
    if (dash == std::string_view::npos || dash == 0 || dash + 1 == tail.size()) return false;
    auto digits = [](std::string_view text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    return digits(tail.substr(0, dash)) && digits(tail.substr(dash + 1));
}

int DataFolder::removeTemporaryFiles() const {
    int removed = 0;
    std::error_code ec;
    // An error while listing ends the loop, and the files removed up to then are still counted.
    for (fs::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().string())) continue;
        std::error_code status;
        // fs::remove would also delete an empty folder, so folders with a matching name are passed
        // over.
        if (it->is_directory(status)) continue;
        std::error_code gone;
        if (fs::remove(it->path(), gone)) ++removed;
    }
    return removed;
}

std::optional<std::string> DataFolder::read(std::string_view name) const {
    auto file = pathOf(name);
    std::string why;
    return file ? RegularFile::read(*file, why) : std::nullopt;
}

// True when a file was there and is now gone.
bool DataFolder::remove(std::string_view name) const {
    auto file = pathOf(name);
    if (!file) return false;
    std::error_code ec;
    return fs::remove(*file, ec) && !ec;
}

std::optional<fs::path> DataFolder::defaultRoot(std::string_view appFolder) {
    const std::string folder(appFolder);
    // Relative values are ignored, as the XDG base-directory rules say.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && fs::path(dataHome).is_absolute()) {
        return fs::path(dataHome) / folder;
    }
    // A HOME that is unset or relative falls through to the password database.
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) {
        return fs::path(home) / ".local" / "share" / folder;
    }
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, leaving found null. The strings it
    // finds lie in buffer, so the path is built while that is alive.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        fs::path(found->pw_dir).is_absolute() && fs::path(found->pw_dir) != "/")
        return fs::path(found->pw_dir) / ".local" / "share" / folder;
    return std::nullopt;
}

std::string DataFolder::prepare(const fs::path& root) {
    std::error_code ec;
    if (root.has_parent_path()) fs::create_directories(root.parent_path(), ec);
    // Created with its final mode in one step, so it is never open to others in between. A folder
    // that exists already goes on to the checks below.
    if (::mkdir(root.c_str(), 0700) != 0 && errno != EEXIST) return "";
    struct stat info {};
    // stat follows a link, so a linked data folder is judged by the folder it points to.
    if (::stat(root.c_str(), &info) != 0) return "";
    if (!S_ISDIR(info.st_mode)) return "the data folder " + root.string() + " is not a folder";
    if (info.st_uid != ::geteuid())
        return "the data folder " + root.string() + " belongs to another user (uid " + std::to_string(info.st_uid) +
               "); choose another with --data-dir";
    if ((info.st_mode & S_IWOTH) != 0)
        return "the data folder " + root.string() +
               " may be written by every user; make it private (chmod 700) or choose another with --data-dir";
    return "";
}

std::filesystem::path temporaryFolder() {
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    return error ? std::filesystem::path("/tmp") : folder;
}

}  // namespace engine
