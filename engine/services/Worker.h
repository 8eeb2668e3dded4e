#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

class MainThreadDispatcher;

// A thread of its own for a service that answers later and elsewhere (the
// simulated ads, the local game service): jobs run there one at a time once
// their delay has passed, in real time; jobs due at the same moment run in
// the order posted. The thread sleeps while nothing is due.
//
// waitIdle hurries: the jobs still waiting run at once, and so do those
// they post meanwhile, so a scripted run or a test that settles takes every
// answer before its next step without waiting for the delays.
//
// At its end (stop() or destruction) a worker drops the jobs not yet run
// (a service that goes away does not answer), or, made with
// AtEnd::RunQueued, runs them first; then it joins the thread. A job that
// throws ends in onError (on the worker's thread) and the next one runs.
//
// A web build without threads runs each job at once on the caller's
// thread, in the order posted, without its delay: a job posted by a job
// runs after it.
class Worker {
public:
    using Job = std::function<void()>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    enum class AtEnd { DropQueued, RunQueued };

    explicit Worker(std::chrono::duration<double> delay = {}, ErrorHandler onError = {},
                    AtEnd atEnd = AtEnd::DropQueued);
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    // Any thread. Runs job on the worker after the worker's delay, or the
    // one given.
    void post(Job job);
    void postAfter(std::chrono::duration<double> delay, Job job);

    // Any thread but the worker's (where it returns at once): runs every
    // job posted so far, and those they post, without their delays.
    void waitIdle();
    std::size_t pendingCount() const;
    bool onWorkerThread() const { return std::this_thread::get_id() == workerId_; }

    // Ends the worker as its AtEnd says, after the job running has ended;
    // later posts are dropped. Not on the worker's thread. Destruction
    // stops it too.
    void stop();

    // Makes the dispatcher's settling wait for this worker while it exists.
    static void addSettler(const std::shared_ptr<Worker>& worker, MainThreadDispatcher& dispatcher);

private:
    using Clock = std::chrono::steady_clock;
    // Due time, then order of posting.
    using Slot = std::pair<Clock::time_point, std::uint64_t>;

    void run();
    void runOne(Job& job);

    const std::chrono::duration<double> delay_;
    const ErrorHandler onError_;
    const AtEnd atEnd_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Slot, Job> jobs_;
    std::uint64_t posted_ = 0;
    int hurrying_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    // Set once the thread is started, before any job can run; joining the
    // thread does not change it.
    std::thread::id workerId_;
    // Last: started once the rest exists.
    std::thread thread_;
};

}  // namespace engine
