#pragma once

#include <exception>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Work handed to the main thread by services that answer on threads of
// their own (speech, ads, web requests, game services). Posted work runs
// at the start of the next frame, in the order it was posted.
//
// Scripted runs and tests settle before they read state: every service
// that registered a settler waits until its threads are idle, and then
// the posted work runs, so a script sees what a player sees a moment later.
class MainThreadDispatcher {
public:
    using Work = std::function<void()>;

    // Any thread. Wakes a frame loop that sleeps (see Context::requestFrame).
    void post(Work work);
    // Main thread: runs what was posted so far; work posted by the work
    // itself runs on the next call. Work that throws is handed to onError
    // (rethrown when there is none) and the rest still runs.
    using ErrorHandler = std::function<void(std::exception_ptr)>;
    void runPending(const ErrorHandler& onError = {});
    void setErrorHandler(ErrorHandler onError) { onError_ = std::move(onError); }
    std::size_t pendingCount() const;

    // Main thread. A settler blocks until its service has nothing in flight.
    void addSettler(Work waitIdle);
    // Waits for every service, then runs the posted work; repeated while
    // the work posted more (at most a few rounds).
    void settle();

    // Called on every post, on the posting thread, under the dispatcher's
    // lock; it must not post.
    void setWaker(Work waker);

private:
    mutable std::mutex mutex_;
    std::vector<Work> pending_;
    Work waker_;
    ErrorHandler onError_;
    std::vector<Work> settlers_;
};

}  // namespace engine
