#include "library/Scripts/Plugins/LocalGameServiceWorker.h"

#include <exception>

#include "engine/core/Context.h"
#include "engine/services/Log.h"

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
        // A completion that throws must not end the service's thread; what
        // it threw goes to the log.
        try {
            job();
        } catch (...) {
            engine::log().write(engine::LogLevel::Exception,
                                engine::describeException(std::current_exception(), "local game service"));
        }
        lock.lock();
        busy_ = false;
        if (jobs_.empty()) idle_.notify_all();
    }
}
