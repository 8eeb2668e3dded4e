/*
 * Runs the game's frame function from the browser's animation frames, and just when there is a
 * reason to. After each run the function's answer decides between another frame, a timer, waiting
 * for a wake, or stopping for good. Input, finished pictures and timers all come in through the
 * one septetWake function.
 */
#include "engine/web/FrameScheduler.h"

#include <emscripten.h>

#include <utility>

namespace {
engine::FrameScheduler::Frame running;
}

// The frame function answers: -2 stop, -1 the next animation frame, 0 the
// next event, more: after that many milliseconds (or the next event).
extern "C" EMSCRIPTEN_KEEPALIVE double septet_web_frame(double now) {
    using Kind = engine::FrameScheduler::Next::Kind;
    // An empty function means stopped, or not yet started.
    if (!running) return -2.0;
    const engine::FrameScheduler::Next next = running(now);
    switch (next.kind) {
        case Kind::Frame: return -1.0;
        // A sleep of zero or less becomes the next frame, because 0 would be read by the page as
        // waiting for an event.
        case Kind::Sleep: return next.milliseconds > 0.0 ? next.milliseconds : -1.0;
        case Kind::Wait: return 0.0;
        // Dropping the function also frees what it captured.
        case Kind::Stop: running = nullptr; return -2.0;
    }
    return -1.0;
}

EM_JS(void, septet_scheduler_start, (), {
    let frame = 0;
    let timer = 0;
    let stopped = false;
    Module.septetFramesRun = 0;
    const run = function(now) {
        // Cleared before the game runs, so a wake during the frame can ask for another one.
        frame = 0;
        Module.septetFramesRun++;
        // An event may have brought this frame early; the old timer would then cause an extra one.
        if (timer) clearTimeout(timer);
        timer = 0;
        const next = Module["_septet_web_frame"](now);
        if (next === -2) {
            stopped = true;
        } else if (next === -1) {
            Module.septetWake();
        } else if (next > 0) {
            timer = setTimeout(Module.septetWake, next);
        }
    };
    Module.septetWake = function() {
        // Several wakes before the next frame share one request, and after a stop they do nothing.
        if (!stopped && !frame) frame = requestAnimationFrame(run);
    };
    Module.septetWake();
});

namespace engine {

void FrameScheduler::start(Frame frame) {
    // Set first, because the page would take an empty function as a stop.
    running = std::move(frame);
    septet_scheduler_start();
}

void FrameScheduler::wake() {
    EM_ASM({
        if (Module.septetWake) Module.septetWake();
    });
}

}  // namespace engine
