#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace engine {

// What a request fetches; each kind has its own size cap and timeouts.
enum class WebRequestKind { Message, Image, GamesList };

struct WebRequestLimits {
    std::size_t maxBytes = 0;  // a larger answer is an error
    long connectTimeoutMs = 0;
    long totalTimeoutMs = 0;
    int maxRedirects = 0;

    // Message body 64 KB, image 2 MB, games list 256 KB.
    static WebRequestLimits of(WebRequestKind kind);
};

// The outcome of a GET. `ok` only for a 2xx answer after redirects, within
// the size cap; otherwise `error` says what went wrong for the log.
struct WebAnswer {
    bool ok = false;
    long status = 0;  // 0 when no answer came
    std::string body;
    std::string error;
    std::string finalUrl;
};

// The owner's hold on a request in flight. Destroying it (or cancel())
// abandons the request: its answer is never handed over, the callback and
// what it captured are released, and the transfer stops.
class WebRequestHandle {
public:
    struct State;
    WebRequestHandle() = default;
    explicit WebRequestHandle(std::shared_ptr<State> state) : state_(std::move(state)) {}
    ~WebRequestHandle() { cancel(); }
    WebRequestHandle(WebRequestHandle&&) noexcept = default;
    WebRequestHandle& operator=(WebRequestHandle&& other) noexcept;
    WebRequestHandle(const WebRequestHandle&) = delete;
    WebRequestHandle& operator=(const WebRequestHandle&) = delete;

    // True until the answer was handed over or the request abandoned.
    bool pending() const;
    void cancel();

private:
    std::shared_ptr<State> state_;
};

// Asynchronous GET requests. The answer is handed to `done` on the main
// thread, through the dispatcher, at the start of a later frame; never
// from inside get(). Scripted runs settle on requests in flight.
class WebRequests {
public:
    using Done = std::function<void(const WebAnswer&)>;
    virtual ~WebRequests() = default;
    // Main thread.
    virtual WebRequestHandle get(const std::string& url, WebRequestKind kind, Done done) = 0;
    // Blocks until no request is in flight (each ends by its timeout at
    // the latest); a settler of the dispatcher.
    virtual void waitIdle() = 0;
};

// A run without web access (a fresh context, the tests): every request
// fails with a message.
class OfflineWebRequests : public WebRequests {
public:
    WebRequestHandle get(const std::string& url, WebRequestKind kind, Done done) override;
    void waitIdle() override {}
};

// The shared state of one request between its handle, the main thread and
// the service's worker. Only the main thread touches `done`.
struct WebRequestHandle::State {
    WebRequests::Done done;
    bool finished = false;  // main thread
    std::function<void()> onCancel;  // tells the worker; main thread
    // Hands the answer over unless abandoned meanwhile; main thread.
    void finish(const WebAnswer& answer);
};

// Whether the host of an address is a loopback one: localhost, 127.x.x.x, ::1.
bool isLoopbackHost(const std::string& host);

}  // namespace engine
