/*
 * Formats log lines, implements the standard-error and in-memory sinks, and turns exceptions into
 * text. Both sinks guard their output with their own mutex. Exception text is built from the
 * demangled type name, the what() message and an optional context.
 */
#include "engine/services/Log.h"

#include <cxxabi.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

const char* toString(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Exception: return "exception";
    }
    // Reached only by a value outside the enum.
    return "unknown";
}

std::string formatLogLine(LogLevel level, std::string_view message) {
    std::string line;
    // The longest level, "[exception] ", takes 12 characters and the line feed one more, so 16
    // avoids a second allocation.
    line.reserve(message.size() + 16);
    line += '[';
    line += toString(level);
    line += "] ";
    line += message;
    line += '\n';
    return line;
}

void StderrLogSink::write(LogLevel level, std::string_view message) {
    // One buffer and one fwrite, so lines from different threads never mix
    // even if something else also writes to stderr.
    const std::string line = formatLogLine(level, message);
    std::lock_guard lock(mutex_);
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

void MemoryLogSink::write(LogLevel level, std::string_view message) {
    std::lock_guard lock(mutex_);
    entries_.push_back({level, std::string(message)});
}

// Returns a copy, so the caller can walk it while other threads go on logging.
std::vector<MemoryLogSink::Entry> MemoryLogSink::entries() const {
    std::lock_guard lock(mutex_);
    return entries_;
}

void MemoryLogSink::clear() {
    std::lock_guard lock(mutex_);
    entries_.clear();
}

// Counts messages, not occurrences: a message that holds the text twice adds one. An empty text
// matches every message.
std::size_t MemoryLogSink::count(std::string_view text) const {
    std::lock_guard lock(mutex_);
    std::size_t n = 0;
    for (const auto& entry : entries_) {
        if (entry.message.find(text) != std::string::npos) ++n;
    }
    return n;
}

namespace {

bool isNameCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// "std::runtime_error" rather than "St13runtime_error". The library's ABI
// details are left out: they say nothing to a reader. Those are its inline
// and internal namespaces, whose names start with "__" ("std::__cxx11::",
// libc++'s "std::__1::", "std::__2::" and "std::__fs::"), and "[abi:cxx11]".
std::string readableTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates with malloc, hence std::free. When it fails, the raw type name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = (status == 0 && demangled) ? demangled.get() : type.name();
    // In "std::__cxx11::basic_string" the match is at 5 and the name ends at 12, so 9 characters
    // go and "std::basic_string" is left. The search resumes at the same place, where another such
    // namespace may now stand.
    for (auto at = name.find("__"); at != std::string::npos; at = name.find("__", at)) {
        auto end = at + 2;
        while (end < name.size() && isNameCharacter(name[end])) ++end;
        // A "__" inside a longer name, as in "my__type::", is part of that name and stays.
        const bool startsName = at == 0 || !isNameCharacter(name[at - 1]);
        if (startsName && name.compare(end, 2, "::") == 0) {
            name.erase(at, end + 2 - at);
        } else {
            // Steps past the kept name; otherwise the search would find the same "__" forever.
            at = end;
        }
    }
    for (auto at = name.find("[abi:"); at != std::string::npos; at = name.find("[abi:", at)) {
        auto end = name.find(']', at);
        // An unclosed tag is left as it is, which also ends the loop.
        if (end == std::string::npos) break;
        name.erase(at, end + 1 - at);
    }
    return name;
}

std::string withContext(std::string text, std::string_view context) {
    if (!context.empty()) {
        text += " (on ";
        text += context;
        text += ')';
    }
    return text;
}

}  // namespace

// typeid on the reference gives the thrown object's own type, not std::exception. The result reads
// like "std::runtime_error: no file (on Loader)"; an empty context leaves out the bracket.
std::string describeException(const std::exception& e, std::string_view context) {
    return withContext(readableTypeName(typeid(e)) + ": " + e.what(), context);
}

std::string describeException(const std::exception_ptr& e, std::string_view context) {
    // rethrow_exception must not be given a null pointer.
    if (!e) return withContext("no exception", context);
    try {
        // Rethrowing is how the object behind the pointer is reached; one not derived from
        // std::exception has no message to show.
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return describeException(ex, context);
    } catch (...) {
        return withContext("unknown exception", context);
    }
}

}  // namespace engine
