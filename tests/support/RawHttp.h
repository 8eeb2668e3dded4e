#pragma once
// HTTP over plain loopback sockets, byte for byte as the caller writes it:
// for tests and benchmarks that play a hostile or a slow client.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace rawhttp {

using std::chrono::milliseconds;

// A socket connected to 127.0.0.1:port from the loopback address `source`
// (any of 127.0.0.0/8, so that a test can play several clients); -1 when
// it cannot connect.
inline int connectTo(int port, const char* source = "127.0.0.1") {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    sockaddr_in from{};
    from.sin_family = AF_INET;
    inet_pton(AF_INET, source, &from.sin_addr);
    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
        ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

inline bool sendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(sent));
    }
    return true;
}

// What the server sends until it closes the connection or `timeout` passes.
inline std::string readUntilClosed(int fd, milliseconds timeout) {
    std::string answer;
    const auto end = std::chrono::steady_clock::now() + timeout;
    char buffer[16384];
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return answer;
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0) return answer;
        answer.append(buffer, static_cast<size_t>(got));
    }
}

// True when the server closed the connection within `timeout`.
inline bool closedWithin(int fd, milliseconds timeout) {
    const auto end = std::chrono::steady_clock::now() + timeout;
    char buffer[4096];
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now()).count();
        pollfd wait{fd, POLLIN, 0};
        if (left <= 0 || ::poll(&wait, 1, static_cast<int>(left)) <= 0) return false;
        if (::recv(fd, buffer, sizeof buffer, 0) <= 0) return true;
    }
}

// How many of `fds` the server closed: it waits up to `timeout` for the
// first to close, then `settle` more for any others.
inline int closedAmong(const std::vector<int>& fds, milliseconds timeout, milliseconds settle = milliseconds(300)) {
    std::vector<bool> closed(fds.size(), false);
    int count = 0;
    auto end = std::chrono::steady_clock::now() + timeout;
    while (true) {
        const auto left = std::chrono::duration_cast<milliseconds>(end - std::chrono::steady_clock::now()).count();
        std::vector<pollfd> waits;
        for (const int fd : fds) waits.push_back({fd, POLLIN, 0});
        if (left <= 0 || ::poll(waits.data(), waits.size(), static_cast<int>(left)) <= 0) return count;
        for (size_t i = 0; i < fds.size(); ++i) {
            char buffer[4096];
            if (closed[i] || (waits[i].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
            if (::recv(fds[i], buffer, sizeof buffer, 0) > 0) continue;
            closed[i] = true;
            if (count++ == 0) end = std::chrono::steady_clock::now() + settle;
        }
    }
}

// One request on a new connection; the whole answer ("" when none came).
inline std::string fetch(int port, std::string_view request, milliseconds timeout = milliseconds(2000),
                         const char* source = "127.0.0.1") {
    const int fd = connectTo(port, source);
    if (fd < 0) return "";
    std::string answer = sendAll(fd, request) ? readUntilClosed(fd, timeout) : "";
    ::close(fd);
    return answer;
}

// A well-behaved GET of `target` that closes the connection after it.
inline std::string get(std::string_view target) {
    return "GET " + std::string(target) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
}

// The status code of an answer, 0 when it has none.
inline int status(std::string_view answer) {
    if (!answer.starts_with("HTTP/1.") || answer.size() < 12) return 0;
    return std::stoi(std::string(answer.substr(9, 3)));
}

inline std::string body(std::string_view answer) {
    const size_t end = answer.find("\r\n\r\n");
    return end == std::string_view::npos ? "" : std::string(answer.substr(end + 4));
}

}  // namespace rawhttp
