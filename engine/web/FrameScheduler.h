#pragma once

#include <functional>

namespace engine {

// Runs the page's frames on the browser's animation frames, and lets the
// page sleep between them: after each frame the frame function says when
// the next is wanted. The page's events (input, a resize, a font or
// picture that came in) wake it early.
class FrameScheduler {
public:
    struct Next {
        enum class Kind { Frame, Sleep, Wait, Stop };
        Kind kind = Kind::Frame;
        double milliseconds = 0.0;  // for Sleep

        static Next frame() { return {Kind::Frame, 0.0}; }
        static Next sleep(double ms) { return {Kind::Sleep, ms}; }
        // Until an event comes.
        static Next wait() { return {Kind::Wait, 0.0}; }
        static Next stop() { return {Kind::Stop, 0.0}; }
    };
    // Gets performance.now() in milliseconds.
    using Frame = std::function<Next(double now)>;

    // Runs frames from the next animation frame on, as long as the page
    // lives or until a frame says stop.
    static void start(Frame frame);
    // Asks for a frame soon, as an event does.
    static void wake();
};

}  // namespace engine
