#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

// A real HTTP server on a loopback port for the tests of web requests.
// Besides the answers a test sets, it serves:
//   /status/N                  an empty answer with status N
//   /redirect?to=ADDRESS       302 to ADDRESS
//   /chain/N                   N redirects in a row, then "end of chain"
//   /huge?bytes=N, /huge/N     N bytes of "x", streamed without a length
//   /slow?ms=N                 "slow" after N milliseconds
//   /never                     no answer until the server stops
// Each request is recorded with its path and decoded query values.
class TestWebServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string contentType = "text/plain";
        int delayMs = 0;
    };
    struct Request {
        std::string path;
        std::string rawQuery;
        std::multimap<std::string, std::string> params;
        std::string param(const std::string& name) const;
    };

    TestWebServer();
    ~TestWebServer();
    TestWebServer(const TestWebServer&) = delete;
    TestWebServer& operator=(const TestWebServer&) = delete;

    // Answers at `path` in turn; the last one is repeated.
    void answer(const std::string& path, std::vector<Answer> answers);
    void answer(const std::string& path, Answer answer) { this->answer(path, std::vector<Answer>{std::move(answer)}); }

    int port() const { return port_; }
    // "http://127.0.0.1:PORT" followed by `path`.
    std::string url(const std::string& path) const;
    std::vector<Request> requests() const;
    // Ends the answers held back (/never, /slow) and stops.
    void stop();

private:
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
    int port_ = 0;
    mutable std::mutex mutex_;
    std::condition_variable stopped_;
    bool stopping_ = false;
    std::map<std::string, std::vector<Answer>> answers_;
    std::map<std::string, std::size_t> served_;
    std::vector<Request> requests_;
};
