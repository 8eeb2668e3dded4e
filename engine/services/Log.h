#pragma once

#include <exception>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error, Exception };

const char* toString(LogLevel level);
// "[level] message" and a line feed: one line of a text log.
std::string formatLogLine(LogLevel level, std::string_view message);

// The engine's log. Safe to call from any thread.
class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void write(LogLevel level, std::string_view message) = 0;
};

// Writes one line a message to standard error: "[level] message".
class StderrLogSink : public LogSink {
public:
    void write(LogLevel level, std::string_view message) override;

private:
    std::mutex mutex_;
};

// Keeps every message; for tests and for the scripted run's "log" step.
class MemoryLogSink : public LogSink {
public:
    struct Entry {
        LogLevel level;
        std::string message;
    };
    void write(LogLevel level, std::string_view message) override;
    std::vector<Entry> entries() const;
    void clear();
    // Messages that contain the text, at any level.
    std::size_t count(std::string_view text) const;

private:
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
};

// Sends every message to two sinks (the scripted run keeps a copy).
class TeeLogSink : public LogSink {
public:
    TeeLogSink(LogSink& a, LogSink& b) : a_(a), b_(b) {}
    void write(LogLevel level, std::string_view message) override {
        a_.write(level, message);
        b_.write(level, message);
    }

private:
    LogSink& a_;
    LogSink& b_;
};

// Text of an exception for the log, with the object it happened on.
std::string describeException(const std::exception_ptr& e, std::string_view context);
std::string describeException(const std::exception& e, std::string_view context);

}  // namespace engine
