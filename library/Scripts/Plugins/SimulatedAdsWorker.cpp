/*
 * Runs posted jobs one at a time and keeps an exception thrown by one from stopping the next. In
 * the threaded build, callers put jobs into a map ordered by due time and run() takes them from
 * the front, with one mutex guarding the map and flags. wake_ tells the worker that something
 * changed, and idle_ tells waitIdle that the queue has drained. The build without threads drains
 * the same map inside the call that posts.
 */
#include "library/Scripts/Plugins/SimulatedAdsWorker.h"

#include <exception>

#include "engine/services/MainThreadDispatcher.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web build without threads answers on the caller's thread, at once and
// in order: a job posted by a job runs after it. The answers still reach
// the game through the dispatcher, at the next frame.
SimulatedAdsWorker::SimulatedAdsWorker(std::chrono::duration<double> delay, ErrorHandler onError)
    : delay_(delay), onError_(std::move(onError)) {}

SimulatedAdsWorker::~SimulatedAdsWorker() { stop(); }

void SimulatedAdsWorker::stop() {
    stopping_ = true;
    jobs_.clear();
}

void SimulatedAdsWorker::post(Job job) { postAfter(delay_, std::move(job)); }

void SimulatedAdsWorker::postAfter(std::chrono::duration<double>, Job job) {
    if (stopping_) return;
    // The due time is the same for every job here, so the posting number alone decides the order.
    jobs_.emplace(Slot{Clock::time_point{}, posted_++}, std::move(job));
    // A job that posts another comes back in here while the outer loop is running, so the new job
    // is just queued and that loop picks it up. This keeps jobs from nesting.
    if (busy_) return;
    busy_ = true;
    while (!jobs_.empty() && !stopping_) {
        // Moved out and erased before it runs, because the job may post or stop and so change the
        // map.
        Job next = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        try {
            next();
        } catch (...) {
            if (onError_) onError_(std::current_exception());
        }
    }
    busy_ = false;
}

void SimulatedAdsWorker::waitIdle() {}

std::size_t SimulatedAdsWorker::pendingCount() const { return jobs_.size(); }

void SimulatedAdsWorker::run() {}
#else
SimulatedAdsWorker::SimulatedAdsWorker(std::chrono::duration<double> delay, ErrorHandler onError)
    : delay_(delay), onError_(std::move(onError)), thread_([this] { run(); }) {}

SimulatedAdsWorker::~SimulatedAdsWorker() { stop(); }

void SimulatedAdsWorker::stop() {
    std::map<Slot, Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        // Swapped out rather than cleared, so captures are destroyed with the mutex released and a
        // destructor that calls back into the worker cannot deadlock.
        dropped.swap(jobs_);
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The dropped jobs' captures go here, on the owner's thread.
}

void SimulatedAdsWorker::post(Job job) { postAfter(delay_, std::move(job)); }

void SimulatedAdsWorker::postAfter(std::chrono::duration<double> delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        // The posting number keeps keys unique: jobs 4 and 5 with an equal due time are both
        // stored, and 4 runs first.
        jobs_.emplace(Slot{due, posted_++}, std::move(job));
    }
    wake_.notify_all();
}

void SimulatedAdsWorker::waitIdle() {
    if (onWorkerThread()) return;
    std::unique_lock lock(mutex_);
    // A count rather than a flag, since several threads may wait at once and the hurry must last
    // until the last of them leaves.
    ++hurrying_;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
    --hurrying_;
}

std::size_t SimulatedAdsWorker::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (busy_ ? 1 : 0);
}

void SimulatedAdsWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (stopping_) return;
        if (jobs_.empty()) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        const auto first = jobs_.begin();
        if (hurrying_ == 0 && first->first.first > Clock::now()) {
            // Woken early by a new job, a hurry or the end: look again.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        Job job = std::move(first->second);
        jobs_.erase(first);
        busy_ = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            if (onError_) onError_(std::current_exception());
        }
        // Releases the captures while the mutex is free and busy_ is still set, so waitIdle cannot
        // return before they are gone.
        job = nullptr;
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

#endif

void SimulatedAdsWorker::addSettler(const std::shared_ptr<SimulatedAdsWorker>& worker,
                                    engine::MainThreadDispatcher& dispatcher) {
    // Held weakly so that the dispatcher does not keep the worker alive; the lock keeps it alive
    // for the length of the wait.
    dispatcher.addSettler([weak = std::weak_ptr<SimulatedAdsWorker>(worker)] {
        if (auto alive = weak.lock()) alive->waitIdle();
    });
}
