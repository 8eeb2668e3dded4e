/*
 * Runs an httplib server on a thread of its own and answers from fixed routes or from lists set by
 * the test. Each request is first noted, then matched against the routes in order, with the
 * scripted answers as the last resort. Handlers run on the server's threads, so the answers, their
 * counters, the noted requests and the stopping flag are shared under one mutex. Delayed answers
 * wait on a condition variable instead of sleeping, which lets stop cut them short before it joins
 * the thread.
 */
#include "support/TestWebServer.h"

#include <httplib.h>

#include <chrono>

// A missing parameter and one with an empty value both give an empty string.
std::string TestWebServer::Request::param(const std::string& name) const {
    auto it = params.find(name);
    return it == params.end() ? "" : it->second;
}

TestWebServer::TestWebServer() : server_(std::make_unique<httplib::Server>()) {
    auto& s = *server_;
    // Noted before the answer is written: a client that has its answer
    // finds its request among the noted ones.
    s.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response&) {
        Request r{req.path, "", {}};
        auto q = req.target.find('?');
        if (q != std::string::npos) r.rawQuery = req.target.substr(q + 1);
        for (const auto& [k, v] : req.params) r.params.emplace(k, v);
        std::lock_guard lock(mutex_);
        requests_.push_back(std::move(r));
        // Unhandled passes the request on to the routes below.
        return httplib::Server::HandlerResponse::Unhandled;
    });
    s.Get(R"(/status/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.status = std::stoi(req.matches[1]);
    });
    s.Get("/redirect", [](const httplib::Request& req, httplib::Response& res) {
        res.set_redirect(req.get_param_value("to"), 302);
    });
    // /chain/2 redirects to /chain/1, then to /chain/0, which answers: two redirects in all.
    s.Get(R"(/chain/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        const int n = std::stoi(req.matches[1]);
        if (n == 0)
            res.set_content("end of chain", "text/plain");
        else
            res.set_redirect(url("/chain/" + std::to_string(n - 1)), 302);
    });
    auto huge = [](std::size_t total, httplib::Response& res) {
        // httplib calls the provider again until done, so sent is kept in the mutable lambda
        // between calls. For 40000 bytes the blocks are 16384, 16384 and 7232. Returning false
        // after a failed write ends the transfer.
        res.set_chunked_content_provider("text/plain", [total, sent = std::size_t{0}](std::size_t, httplib::DataSink& sink) mutable {
            const std::string block(std::min<std::size_t>(16384, total - sent), 'x');
            sent += block.size();
            if (!sink.write(block.data(), block.size())) return false;
            if (sent >= total) sink.done();
            return true;
        });
    };
    s.Get("/huge", [huge](const httplib::Request& req, httplib::Response& res) {
        huge(std::stoul(req.get_param_value("bytes")), res);
    });
    s.Get(R"(/huge/(\d+))", [huge](const httplib::Request& req, httplib::Response& res) {
        huge(std::stoul(req.matches[1]), res);
    });
    // Waiting releases the mutex, so other requests and stop can proceed meanwhile. The predicate
    // ignores spurious wakeups and returns at once if the server is already stopping.
    auto holdBack = [this](std::chrono::milliseconds ms) {
        std::unique_lock lock(mutex_);
        stopped_.wait_for(lock, ms, [this] { return stopping_; });
    };
    s.Get("/slow", [holdBack](const httplib::Request& req, httplib::Response& res) {
        holdBack(std::chrono::milliseconds(std::stoi(req.get_param_value("ms"))));
        res.set_content("slow", "text/plain");
    });
    s.Get("/never", [holdBack](const httplib::Request&, httplib::Response& res) {
        holdBack(std::chrono::hours(1));
        res.status = 503;
    });
    // Has to be registered last: httplib takes the first route that matches, and this pattern
    // matches every path.
    s.Get(R"(/.*)", [this, holdBack](const httplib::Request& req, httplib::Response& res) {
        Answer a;
        {
            std::lock_guard lock(mutex_);
            auto it = answers_.find(req.path);
            if (it == answers_.end() || it->second.empty()) {
                res.status = 404;
                return;
            }
            std::size_t& n = served_[req.path];
            // With two answers, successive requests get index 0, 1, 1 and so on. The answer is
            // copied so that it stays valid once the lock is gone.
            a = it->second[std::min(n, it->second.size() - 1)];
            ++n;
        }
        // Must stay outside the locked block, because holdBack locks the same mutex, which is not
        // recursive.
        if (a.delayMs > 0) holdBack(std::chrono::milliseconds(a.delayMs));
        res.status = a.status;
        res.set_content(a.body, a.contentType.c_str());
    });
    // One request a connection, so that stopping never waits on an idle one.
    s.set_keep_alive_max_count(1);
    // Binding before the thread starts means port_ is set before a handler can read it through
    // url, which takes no lock.
    port_ = s.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    while (!server_->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

TestWebServer::~TestWebServer() { stop(); }

// Later calls return at once, so the destructor may follow an explicit stop. The flag is set under
// the mutex so that a handler about to wait cannot miss the wakeup, and held answers are released
// before the join, which would otherwise wait for them.
void TestWebServer::stop() {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        stopping_ = true;
    }
    stopped_.notify_all();
    server_->stop();
    if (thread_.joinable()) thread_.join();
}

// Resets the counter too, so a new list starts from its first answer. An empty list gives 404,
// like a path never set.
void TestWebServer::answer(const std::string& path, std::vector<Answer> answers) {
    std::lock_guard lock(mutex_);
    answers_[path] = std::move(answers);
    served_[path] = 0;
}

std::string TestWebServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

// Returns a copy taken under the lock, since handlers may still be adding requests.
std::vector<TestWebServer::Request> TestWebServer::requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}
