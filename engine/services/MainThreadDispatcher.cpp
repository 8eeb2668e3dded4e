#include "engine/services/MainThreadDispatcher.h"

namespace engine {

void MainThreadDispatcher::post(Work work) {
    // The waker is called under the lock, so that it cannot be called
    // after setWaker has removed it (its owner may be gone by then).
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(work));
    if (waker_) waker_();
}

void MainThreadDispatcher::runPending(const ErrorHandler& onError) {
    std::vector<Work> ready;
    {
        std::lock_guard lock(mutex_);
        ready.swap(pending_);
    }
    const ErrorHandler& handler = onError ? onError : onError_;
    for (auto& work : ready) {
        if (!handler) {
            work();
            continue;
        }
        try {
            work();
        } catch (...) {
            handler(std::current_exception());
        }
    }
}

std::size_t MainThreadDispatcher::pendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

void MainThreadDispatcher::addSettler(Work waitIdle) { settlers_.push_back(std::move(waitIdle)); }

void MainThreadDispatcher::settle() {
    // Work that starts more work (a result that asks for another load) is
    // followed a few rounds; a service that never goes idle cannot hang a
    // script here.
    constexpr int maxRounds = 8;
    for (int round = 0; round < maxRounds; ++round) {
        for (auto& waitIdle : settlers_) waitIdle();
        if (pendingCount() == 0) return;
        runPending();
    }
}

void MainThreadDispatcher::setWaker(Work waker) {
    std::lock_guard lock(mutex_);
    waker_ = std::move(waker);
}

}  // namespace engine
