/*
 * Writes each formatted line under a mutex and flushes it at once, so lines stay whole and those
 * already written survive a crash of the process.
 */
#include "engine/services/FileLogSink.h"

#include <string>

namespace engine {

std::unique_ptr<FileLogSink> FileLogSink::open(const std::filesystem::path& file) {
    std::FILE* handle = std::fopen(file.c_str(), "w");
    if (!handle) return nullptr;
    // The constructor is private, out of reach of std::make_unique.
    return std::unique_ptr<FileLogSink>(new FileLogSink(handle));
}

FileLogSink::~FileLogSink() { std::fclose(file_); }

void FileLogSink::write(LogLevel level, std::string_view message) {
    const std::string line = formatLogLine(level, message);
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), file_);
    std::fflush(file_);
}

}  // namespace engine
