#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/services/Log.h"

namespace engine {

// Writes one line a message to a file, "[level] message", as the standard
// error log would. The file is started afresh when the sink opens it.
class FileLogSink : public LogSink {
public:
    // Null, with the reason in `why`, when the file cannot be created or
    // what is at its name is not a regular file (a link is not followed).
    static std::unique_ptr<FileLogSink> open(const std::filesystem::path& file, std::string& why);
    ~FileLogSink() override;
    FileLogSink(const FileLogSink&) = delete;
    FileLogSink& operator=(const FileLogSink&) = delete;

    void write(LogLevel level, std::string_view message) override;

private:
    explicit FileLogSink(std::FILE* file) : file_(file) {}

    std::mutex mutex_;
    std::FILE* file_;
};

}  // namespace engine
