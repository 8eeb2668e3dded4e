#include "engine/services/Worker.h"

#include "engine/services/MainThreadDispatcher.h"

namespace engine {

void Worker::runOne(Job& job) {
    try {
        job();
    } catch (...) {
        if (onError_) onError_(std::current_exception());
    }
    job = nullptr;
}

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// Without threads the jobs run on the caller's thread, at once and in
// order. Their answers still reach the game through the dispatcher, at the
// next frame.
Worker::Worker(std::chrono::duration<double> delay, ErrorHandler onError, AtEnd atEnd)
    : delay_(delay), onError_(std::move(onError)), atEnd_(atEnd) {}

Worker::~Worker() { stop(); }

void Worker::stop() {
    stopping_ = true;
    jobs_.clear();
}

void Worker::post(Job job) { postAfter(delay_, std::move(job)); }

void Worker::postAfter(std::chrono::duration<double>, Job job) {
    if (stopping_) return;
    jobs_.emplace(Slot{Clock::time_point{}, posted_++}, std::move(job));
    if (busy_) return;
    busy_ = true;
    while (!jobs_.empty() && !stopping_) {
        Job next = std::move(jobs_.begin()->second);
        jobs_.erase(jobs_.begin());
        runOne(next);
    }
    busy_ = false;
}

void Worker::waitIdle() {}

std::size_t Worker::pendingCount() const { return jobs_.size(); }

void Worker::run() {}
#else
Worker::Worker(std::chrono::duration<double> delay, ErrorHandler onError, AtEnd atEnd)
    : delay_(delay), onError_(std::move(onError)), atEnd_(atEnd), thread_([this] { run(); }) {
    workerId_ = thread_.get_id();
}

Worker::~Worker() { stop(); }

void Worker::stop() {
    std::map<Slot, Job> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        if (atEnd_ == AtEnd::DropQueued) dropped.swap(jobs_);
    }
    wake_.notify_all();
    idle_.notify_all();
    if (thread_.joinable()) thread_.join();
    // The dropped jobs' captures go here, on the owner's thread.
}

void Worker::post(Job job) { postAfter(delay_, std::move(job)); }

void Worker::postAfter(std::chrono::duration<double> delay, Job job) {
    {
        std::lock_guard lock(mutex_);
        // While a worker that runs its queue at the end drains it, the jobs
        // it runs may still post.
        if (stopping_ && (atEnd_ == AtEnd::DropQueued || !onWorkerThread())) return;
        const auto due = Clock::now() + std::chrono::duration_cast<Clock::duration>(delay);
        jobs_.emplace(Slot{due, posted_++}, std::move(job));
    }
    wake_.notify_all();
}

void Worker::waitIdle() {
    if (onWorkerThread()) return;
    std::unique_lock lock(mutex_);
    ++hurrying_;
    wake_.notify_all();
    idle_.wait(lock, [this] { return stopping_ || (jobs_.empty() && !busy_); });
    --hurrying_;
}

std::size_t Worker::pendingCount() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + (busy_ ? 1 : 0);
}

void Worker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        if (stopping_ && (atEnd_ == AtEnd::DropQueued || jobs_.empty())) return;
        if (jobs_.empty()) {
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            continue;
        }
        const auto first = jobs_.begin();
        // At its end a worker that runs its queue does not wait out delays.
        if (hurrying_ == 0 && !stopping_ && first->first.first > Clock::now()) {
            // Woken early by a new job, a hurry or the end: look again.
            wake_.wait_until(lock, first->first.first);
            continue;
        }
        Job job = std::move(first->second);
        jobs_.erase(first);
        busy_ = true;
        lock.unlock();
        runOne(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}
#endif

void Worker::addSettler(const std::shared_ptr<Worker>& worker, MainThreadDispatcher& dispatcher) {
    dispatcher.addSettler([weak = std::weak_ptr<Worker>(worker)] {
        if (auto alive = weak.lock()) alive->waitIdle();
    });
}

}  // namespace engine
