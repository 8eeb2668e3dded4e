#include "app/desktop/DesktopGame.h"

#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <thread>

#include "app/SystemLanguage.h"
#include "engine/core/Context.h"
#include "engine/sdl/SdlAudioDevice.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlSystem.h"

namespace {

// With SEPTET_MEASURE set, the game reports its start-up time and, at the
// end, its peak memory.
bool measuring() {
    // Unset, empty and "0" all mean off; any other value turns the reports on.
    const char* value = std::getenv("SEPTET_MEASURE");
    return value && *value && std::string(value) != "0";
}

// SDL falls back to a driver without a screen when no display answers;
// a game nobody can see would run on for ever. Asked for by name, such a
// driver is allowed (for measurements).
bool drawsNowhere() {
    // Has an answer only once SDL has started, since before that there is no current driver and
    // the result is false.
    const char* driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver && (std::string(driver) == "offscreen" || std::string(driver) == "dummy");
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return invisible && !(asked && *asked);
}

void installSound() {
    std::string error;
    auto device = engine::SdlAudioDevice::open(error);
    if (!device) {
        std::cerr << "septet: no sound device (" << error << "); the game runs silent\n";
        return;
    }
    engine::ctx().setAudioDevice(std::move(device));
}

// A window turned from portrait to wide or back builds its screen again,
// laid out for its new shape.
void showScreenSize(engine::SdlWindow& window) {
    int w = 0;
    int h = 0;
    window.outputSize(w, h);
    engine::Screen& screen = engine::ctx().screen();
    const bool turned = screen.setSize(w, h);
    screen.setOrientation(h >= w ? engine::Orientation::Portrait : engine::Orientation::LandscapeLeft);
    engine::World& world = engine::world();
    if (turned && !world.sceneName().empty()) world.loadScene(world.sceneName());
}

}  // namespace

int DesktopGame::run(const LaunchOptions& launch, const Options& options) {
    const Clock::time_point started = Clock::now();
    std::string error;
    auto sdl = engine::SdlSystem::start(error);
    if (!sdl || drawsNowhere()) {
        std::cerr << "septet: cannot open the game window (" << (sdl ? "no display" : error)
                  << ").\nWithout a display, play a scripted session with --script FILE.\n";
        return 1;
    }
    // Declared after SDL, so that the game's sounds and pictures go first.
    auto game = Launcher::start(launch);
    if (!game) return 1;
    // A first start speaks the desktop's language, where the game has it.
    SystemLanguage::takeOnFirstStart([](const char* name) { return std::getenv(name); });
    installSound();
    engine::SdlWindow::Options windowOptions;
    if (!engine::ctx().device().productName.empty()) windowOptions.title = engine::ctx().device().productName;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    // Where the last run left it, unless a size is asked for.
    if (options.width <= 0 || options.height <= 0)
        windowOptions.placement = engine::WindowPlacement::remembered(engine::ctx().prefs(), engine::SdlWindow::displays());
    auto window = engine::SdlWindow::open(windowOptions, error);
    if (!window) {
        std::cerr << "septet: " << error << '\n';
        return 1;
    }
    if (auto icon = engine::ctx().resources().picturePath("ic_launcher")) window->setIcon(*icon);
    engine::ctx().setClipboard(std::make_unique<engine::SdlClipboard>());
    engine::ctx().setImageCodec(std::make_unique<engine::SdlImageCodec>());
    engine::ctx().setWallClock(std::make_unique<engine::SystemWallClock>());

    DesktopGame desktop(*window);
    desktop.started_ = started;
    desktop.loop();
    window->placement().remember(engine::ctx().prefs());
    if (measuring()) {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        std::cerr << "septet: peak memory " << usage.ru_maxrss / 1024 << " MB\n";
    }
    return 0;
}

void DesktopGame::loop() {
    engine::World& world = engine::world();
    // The size first: the menu is laid out for the window's shape.
    showScreenSize(window_);
    world.loadScene("MainScene");
    world.applyPendingChanges();
    wakeEvent_ = SDL_RegisterEvents(1);
    if (wakeEvent_ != static_cast<std::uint32_t>(-1)) {
        engine::ctx().setFrameWaker([type = wakeEvent_] {
            SDL_Event event{};
            event.type = type;
            SDL_PushEvent(&event);
        });
    }
    Clock::time_point last = Clock::now();
    bool busy = true;
    while (!engine::ctx().quitRequested()) {
        const bool input = pump(busy ? 0 : idleTimeout());
        if (engine::ctx().quitRequested()) break;
        const Clock::time_point start = Clock::now();
        const float seconds = std::chrono::duration<float>(start - last).count();
        last = start;
        const bool drawn = frame(seconds);
        screenSaver_.follow(engine::ctx().screen());
        // What moves on frame time asks for the next frame, drawn or not.
        const bool moving = world.wantsFrame();
        if (drawn || moving) pace(start);
        busy = drawn || input || moving;
    }
    engine::ctx().setFrameWaker(nullptr);
}

int DesktopGame::idleTimeout() const {
    const auto due = engine::world().secondsToNextRoutine();
    if (!due) return waitForEvent;
    const int frame = 1000 / window_.refreshRate();
    // Rounded up so as not to wake before the routine is due: 10.1 ms becomes 11. The clamp then
    // keeps the wait between one frame and the longest sleep. At 60 Hz a routine due in 3 ms waits
    // 16 ms, and one due in 400 ms waits 250 and is asked about again.
    const int milliseconds = static_cast<int>(std::ceil(*due * 1000.0));
    return std::clamp(milliseconds, std::max(frame, 1), longestIdleMilliseconds);
}

// Waits for at most one event, then drains the queue without waiting. In the drain, handle stands
// left of ||, because the other way round the first true result would keep later events from being
// handled.
bool DesktopGame::pump(int timeoutMilliseconds) {
    SDL_Event event;
    bool any = false;
    if (timeoutMilliseconds != 0) {
        const int got = timeoutMilliseconds == waitForEvent ? SDL_WaitEvent(&event)
                                                             : SDL_WaitEventTimeout(&event, timeoutMilliseconds);
        if (!got) return false;
        any = handle(event);
    }
    while (SDL_PollEvent(&event)) any = handle(event) || any;
    return any;
}

bool DesktopGame::handle(const SDL_Event& event) {
    if (event.type == wakeEvent_) return true;
    if (event.type == SDL_QUIT) {
        engine::ctx().quit();
        return true;
    }
    // F11 fills the screen with the game, or gives it its window back.
    if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11) {
        if (!event.key.repeat) window_.setFullScreen(!window_.isFullScreen());
        redraw_ = true;
        return true;
    }
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                showScreenSize(window_);
                redraw_ = true;
                return true;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_RESTORED:
                redraw_ = true;
                return true;
            default: break;
        }
    }
    if (event.type == SDL_MOUSEBUTTONUP && measuring()) tapped_ = Clock::now();
    return input_.handle(event, shown_, window_.pixelsPerPoint());
}

bool DesktopGame::frame(float seconds) {
    engine::World& world = engine::world();
    world.tick(seconds);
    engine::DisplayList list = view_.build(world);
    // Moving objects change the list without telling the world.
    const bool changed = world.takeChanged() || redraw_ || !list.looksLike(shown_);
    shown_ = std::move(list);
    if (!changed) return false;
    redraw_ = false;
    view_.draw(shown_);
    SDL_RenderPresent(window_.renderer());
    if (firstFrame_) reportFirstFrame();
    if (tapped_ && !world.isSceneLoadPending()) reportTap();
    return true;
}

void DesktopGame::reportTap() {
    const auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - *tapped_).count();
    tapped_.reset();
    std::cerr << "septet: tap answered in " << static_cast<double>(us) / 1000.0 << " ms\n";
}

// Without vsync (a virtual display, a driver that ignores it) frames would
// follow each other as fast as the machine goes.
void DesktopGame::pace(Clock::time_point frameStart) const {
    // At 60 Hz the period is 16666 microseconds, so a frame that took 6000 sleeps for the other
    // 10666. When presenting has already waited for the display, little or nothing is left to
    // sleep.
    const auto period = std::chrono::microseconds(1'000'000 / window_.refreshRate());
    const auto spent = Clock::now() - frameStart;
    if (spent < period) std::this_thread::sleep_for(period - spent);
}

void DesktopGame::reportFirstFrame() {
    // Cleared before the test, so the check runs for one frame only, measuring or not.
    firstFrame_ = false;
    if (!measuring()) return;
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started_).count();
    std::cerr << "septet: first frame after " << ms << " ms\n";
}
