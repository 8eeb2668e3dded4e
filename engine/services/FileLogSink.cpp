/*
 * Opens a log file through RegularFile, wraps the descriptor in a stdio handle that the sink then
 * owns, and appends one formatted line a message.
 */
#include "engine/services/FileLogSink.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/services/RegularFile.h"

namespace engine {

std::unique_ptr<FileLogSink> FileLogSink::open(const std::filesystem::path& file, std::string& why) {
    const int fd = RegularFile::open(file, RegularFile::Mode::Truncate, why);
    if (fd < 0) return nullptr;
    std::FILE* handle = ::fdopen(fd, "w");
    if (!handle) {
        why = std::strerror(errno);
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FileLogSink>(new FileLogSink(handle));
}

FileLogSink::~FileLogSink() { std::fclose(file_); }

void FileLogSink::write(LogLevel level, std::string_view message) {
    const std::string line = formatLogLine(level, message);
    std::lock_guard lock(mutex_);
    // The line goes out in one call under the lock, so lines from different threads do not mix.
    std::fwrite(line.data(), 1, line.size(), file_);
    // Flushed at each message, so that a later crash does not lose lines left in the stdio buffer.
    std::fflush(file_);
}

}  // namespace engine
