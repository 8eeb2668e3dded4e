#pragma once

#include <filesystem>
#include <system_error>

namespace engine {

// An exclusive advisory lock (flock) on a lock file, held while the object
// lives and released by the system when the process ends, however it ends.
// The lock file itself stays; only the lock matters.
class FileLock {
public:
    enum class Wait { No, Yes };

    // Creates the lock file when it is missing (never through a link) and
    // takes the lock. With Wait::No a lock held elsewhere fails at once.
    FileLock(const std::filesystem::path& file, Wait wait);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // True when the lock failed because another holder has it.
    bool busy() const { return busy_; }
    // Why the lock is not held.
    const std::error_code& error() const { return error_; }

private:
    int fd_ = -1;
    bool busy_ = false;
    std::error_code error_;
};

}  // namespace engine
