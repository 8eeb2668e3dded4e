#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
class MainThreadDispatcher;
}

// The simulated ad services' own thread: each answer runs there once its
// delay has passed, in real time, as a networked service answers later and
// elsewhere. Answers due at the same moment run in the order posted.
//
// waitIdle hurries: the answers still waiting run at once, and so do those
// they post meanwhile, so a scripted run or a test that settles takes every
// answer before its next step without waiting for the delays.
//
// Destruction drops the answers not yet run (a service that goes away does
// not answer) and joins the thread. A job that throws ends in onError (on
// this thread) and the next one runs.
//
// A web build without threads runs each answer at once on the caller's
// thread, in the order posted, without its delay.
class SimulatedAdsWorker {
public:
    using Job = std::function<void()>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    explicit SimulatedAdsWorker(std::chrono::duration<double> delay, ErrorHandler onError = {});
    ~SimulatedAdsWorker();
    SimulatedAdsWorker(const SimulatedAdsWorker&) = delete;
    SimulatedAdsWorker& operator=(const SimulatedAdsWorker&) = delete;

    // Any thread. Runs job on the worker after the delay.
    void post(Job job);
    void postAfter(std::chrono::duration<double> delay, Job job);

    // Any thread but the worker's (where it returns at once): runs every
    // job posted so far, and those they post, without their delays.
    void waitIdle();
    std::size_t pendingCount() const;
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }

    // Drops the answers not yet run and joins the thread, after the one
    // running has ended; later posts are dropped. Not on the worker's
    // thread. Destruction stops it too.
    void stop();

    // Makes the dispatcher's settling wait for this worker while it exists.
    static void addSettler(const std::shared_ptr<SimulatedAdsWorker>& worker, engine::MainThreadDispatcher& dispatcher);

private:
    using Clock = std::chrono::steady_clock;
    // Due time, then order of posting.
    using Slot = std::pair<Clock::time_point, std::uint64_t>;

    void run();

    const std::chrono::duration<double> delay_;
    const ErrorHandler onError_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<Slot, Job> jobs_;
    std::uint64_t posted_ = 0;
    int hurrying_ = 0;
    bool busy_ = false;
    bool stopping_ = false;
    // Last: started once the rest exists.
    std::thread thread_;
};
