#pragma once

#include <chrono>
#include <optional>
#include <cstdint>
#include <memory>

#include "app/FrontEnd.h"
#include "app/Launcher.h"
#include "engine/render/DisplayList.h"
#include "engine/sdl/ScreenSaverSwitch.h"
#include "engine/sdl/SdlInput.h"
#include "engine/sdl/SdlView.h"
#include "engine/sdl/SdlWindow.h"

// The game in a desktop window: opens "MainScene" and runs frames until
// the game quits or the window is closed.
//
// A frame is drawn only when it would look different from the last one.
// While nothing changes and no input comes, the loop sleeps in the event
// queue until the next event, the due time of the next timed routine, or
// a frame asked for from another thread; while something moves it draws
// at the display's rate.
class DesktopGame {
public:
    // Longest sleep while a routine waits: longer frames are cut short by
    // the game clock, and would make the wait last longer.
    static constexpr int longestIdleMilliseconds = 250;

    using Options = FrontEnd::WindowOptions;

    // The exit status: 0 after a normal end, 1 when no window can open.
    static int run(const LaunchOptions& launch, const Options& options);

private:
    using Clock = std::chrono::steady_clock;

    DesktopGame(engine::SdlWindow& window) : window_(window), view_(window) {}
    void loop();
    // Handles what arrived within the timeout; true when it was input or
    // the window needs drawing again.
    // waitForEvent, or milliseconds; 0 takes only what has arrived.
    bool pump(int timeoutMilliseconds);
    static constexpr int waitForEvent = -1;
    // How long the loop may sleep before the next timed routine is due.
    int idleTimeout() const;
    bool handle(const union SDL_Event& event);
    // Runs one frame; true when it was drawn.
    bool frame(float seconds);
    void pace(Clock::time_point frameStart) const;
    void reportFirstFrame();
    // Measuring: the time from a tap's release to the frame that shows its
    // outcome (a screen it opens included).
    void reportTap();

    engine::SdlWindow& window_;
    engine::SdlView view_;
    engine::SdlInput input_;
    engine::ScreenSaverSwitch screenSaver_;
    std::uint32_t wakeEvent_ = static_cast<std::uint32_t>(-1);
    engine::DisplayList shown_;
    bool redraw_ = true;
    bool firstFrame_ = true;
    Clock::time_point started_ = Clock::now();
    std::optional<Clock::time_point> tapped_;
};
