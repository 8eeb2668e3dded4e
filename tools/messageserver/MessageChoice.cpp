/*
 * Reads the messages file and picks the message for one request. readMessagesFile() loads and
 * parses the file, and chooseMessage() walks its rules in order, so an earlier rule wins over a
 * later one that also fits. Both report failures as std::runtime_error.
 */
#include "MessageChoice.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <stdexcept>

namespace {

constexpr off_t largestMessagesFile = 1 << 20;

// A missing version counts as 0. Text that is no number, or one too large, gives -1, which lies
// below the default minVersion of 0.
long versionNumber(const std::string& digits) {
    try {
        return digits.empty() ? 0 : std::stol(digits);
    } catch (const std::exception&) {
        return -1;
    }
}

// A rule without the key accepts any value, just as "*" does.
bool matches(const nlohmann::json& rule, const std::string& key, const std::string& value) {
    const std::string wanted = rule.value(key, "*");
    return wanted == "*" || wanted == value;
}

}  // namespace

std::optional<nlohmann::json> chooseMessage(const nlohmann::json& file, const QueryParameter& parameter) {
    try {
        const long version = versionNumber(parameter("version"));
        for (const auto& rule : file.value("messages", nlohmann::json::array())) {
            if (!matches(rule, "package", parameter("package")) || !matches(rule, "platform", parameter("platform")) ||
                !matches(rule, "language", parameter("language")))
                continue;
            // Both bounds are inclusive.
            if (version < rule.value("minVersion", 0L) || version > rule.value("maxVersion", 999999999L)) continue;
            // An empty "after" fits a request that sends no lastDialogId.
            if (rule.contains("after") && rule.at("after").get<std::string>() != parameter("lastDialogId")) continue;
            const auto& message = rule.at("message");
            if (!message.is_array() || message.size() != 6) throw std::runtime_error("a message must be six strings");
            return message;
        }
    } catch (const nlohmann::json::exception& e) {
        // The library's exceptions do not derive from std::runtime_error, so they are converted
        // here.
        throw std::runtime_error(e.what());
    }
    return std::nullopt;
}

nlohmann::json readMessagesFile(const std::filesystem::path& path) {
    // Non-blocking, so that a FIFO put in its place cannot stall the server.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) throw std::runtime_error(std::strerror(errno));
    struct stat info {};
    std::string text;
    // Checking the open descriptor instead of the path means the check and the read concern the
    // same file.
    const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    if (regular && info.st_size <= largestMessagesFile) {
        text.resize(static_cast<size_t>(info.st_size));
        const ssize_t got = ::read(fd, text.data(), text.size());
        text.resize(got > 0 ? static_cast<size_t>(got) : 0);
    }
    ::close(fd);
    // The errors are thrown only after the close, so a refused file does not leave its descriptor
    // open.
    if (!regular) throw std::runtime_error("not a regular file");
    if (info.st_size > largestMessagesFile) throw std::runtime_error("larger than 1 MB");
    // With false as the last argument a syntax error gives a discarded value instead of an
    // exception.
    auto file = nlohmann::json::parse(text, nullptr, false);
    if (file.is_discarded()) throw std::runtime_error("not JSON");
    return file;
}
