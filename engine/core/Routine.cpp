/*
 * Decides when a coroutine may take its next step, and runs it. Each co_await stores its kind of
 * wait in the promise, ready and secondsToWait read it from there, and resume clears it before the
 * body runs on to its next wait.
 */
#include "engine/core/Routine.h"

#include "engine/core/Context.h"

namespace engine {

bool Routine::ready(double now, long long frame) const {
    if (done()) return false;
    const auto& p = handle_.promise();
    switch (p.wait) {
        case promise_type::Wait::None: return true;
        // Strictly greater, so a routine that starts waiting in frame 10 is not ready again until
        // frame 11.
        case promise_type::Wait::Frame: return frame > p.frame;
        case promise_type::Wait::Seconds: return now >= p.until;
        case promise_type::Wait::Until: return !p.condition || p.condition();
    }
    return true;
}

std::optional<double> Routine::secondsToWait(double now) const {
    if (done()) return std::nullopt;
    const auto& p = handle_.promise();
    switch (p.wait) {
        case promise_type::Wait::None:
        case promise_type::Wait::Frame: return 0.0;
        case promise_type::Wait::Seconds: return p.until > now ? p.until - now : 0.0;
        case promise_type::Wait::Until: return conditionCheckSeconds;
    }
    return 0.0;
}

void Routine::resume() {
    // The handle is copied: the body may start routines on the same
    // component and so move this Routine object while it runs.
    Handle h = handle_;
    if (!h || h.done()) return;
    h.promise().wait = promise_type::Wait::None;
    h.resume();
    // The body's exception was kept in the promise; it is cleared before the rethrow, so it
    // reaches the caller once.
    if (auto error = h.promise().error) {
        h.promise().error = nullptr;
        std::rethrow_exception(error);
    }
}

namespace detail {
void suspendForSeconds(Routine::promise_type& p, float seconds) {
    p.wait = Routine::promise_type::Wait::Seconds;
    p.until = ctx().time().time() + seconds;
}
void suspendForFrame(Routine::promise_type& p) {
    p.wait = Routine::promise_type::Wait::Frame;
    p.frame = ctx().time().frameCount();
}
}  // namespace detail

}  // namespace engine
