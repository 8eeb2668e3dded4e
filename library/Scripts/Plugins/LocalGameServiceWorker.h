#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// The local game service's own thread: jobs run there one at a time in the
// order they were posted, as a networked service answers later and
// elsewhere. A job that throws is logged and the next one runs.
// Destruction runs the jobs still queued, then joins.
class LocalGameServiceWorker {
public:
    LocalGameServiceWorker();
    ~LocalGameServiceWorker();
    LocalGameServiceWorker(const LocalGameServiceWorker&) = delete;
    LocalGameServiceWorker& operator=(const LocalGameServiceWorker&) = delete;

    void post(std::function<void()> job);
    // Returns once every job posted so far has run.
    void waitIdle();

private:
    void run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<std::function<void()>> jobs_;
    bool busy_ = false;
    bool stopping_ = false;
    // Last: started once the rest exists.
    std::thread thread_;
};
