#include "library/Scripts/Plugins/LocalGameServiceWorker.h"

#include <exception>

#include "engine/core/Context.h"
#include "engine/services/Log.h"

namespace {
// A completion that throws must not end the service's work; what it threw
// goes to the log.
void runLogged(const std::function<void()>& job) {
    try {
        job();
    } catch (...) {
        engine::log().write(engine::LogLevel::Exception,
                            engine::describeException(std::current_exception(), "local game service"));
    }
}
}  // namespace

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
// A web build without threads runs the jobs on the caller's thread, still
// one at a time and in order: a job posted by a job runs after it. Their
// completions reach the game through the dispatcher as they do from the
// thread.
LocalGameServiceWorker::LocalGameServiceWorker() = default;

LocalGameServiceWorker::~LocalGameServiceWorker() = default;

void LocalGameServiceWorker::post(std::function<void()> job) {
    jobs_.push_back(std::move(job));
    if (busy_) return;
    busy_ = true;
    while (!jobs_.empty()) {
        std::function<void()> next = std::move(jobs_.front());
        jobs_.pop_front();
        runLogged(next);
    }
    busy_ = false;
}

void LocalGameServiceWorker::waitIdle() {}

#else

LocalGameServiceWorker::LocalGameServiceWorker() : thread_([this] { run(); }) {}

LocalGameServiceWorker::~LocalGameServiceWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void LocalGameServiceWorker::post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void LocalGameServiceWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return jobs_.empty() && !busy_; });
}

void LocalGameServiceWorker::run() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (jobs_.empty()) return;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        busy_ = true;
        lock.unlock();
        runLogged(job);
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}

#endif
