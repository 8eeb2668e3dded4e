#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

// A timed routine: a C++ coroutine run by a component, one step per frame.
//
//   engine::Routine Toast::hideLater(float seconds) {
//       co_await engine::waitSeconds(seconds);
//       hide();
//   }
//   ...
//   startRoutine(hideLater(1.5f));
class Routine {
public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, Until };
        Wait wait = Wait::None;
        double until = 0.0;
        long long frame = 0;
        std::function<bool()> condition;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    bool done() const { return !handle_ || handle_.done(); }
    // True when its wait is over at this time and frame.
    bool ready(double now, long long frame) const;
    // Game seconds from now until it can take its next step: 0 for the
    // next frame, conditionCheckSeconds for a condition (it may hold at
    // any time); none once it has ended.
    std::optional<double> secondsToWait(double now) const;
    static constexpr double conditionCheckSeconds = 0.05;
    // Runs the routine up to its next wait; rethrows what the body threw.
    void resume();

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

namespace detail {
void suspendForSeconds(Routine::promise_type& p, float seconds);
void suspendForFrame(Routine::promise_type& p);
}  // namespace detail

// Waits the given seconds of game time (time scale applies).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::suspendForSeconds(h.promise(), seconds); }
    void await_resume() const noexcept {}
};

// Waits until the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::suspendForFrame(h.promise()); }
    void await_resume() const noexcept {}
};

// Waits until a condition holds, checked once a frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) const {
        h.promise().wait = Routine::promise_type::Wait::Until;
        h.promise().condition = condition;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds waitSeconds(float seconds) { return {seconds}; }
inline NextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

}  // namespace engine
