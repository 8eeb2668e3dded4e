/*
 * Walks one screen object through a series of sleep timeouts and checks after each that SDL's
 * screen saver state follows.
 */
#include "engine/sdl/ScreenSaverSwitch.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Screen.h"
#include "engine/sdl/SdlSystem.h"

namespace {

TEST(ScreenSaverSwitchTest, TheScreenSaverIsOffOnlyWhileTheScreenIsKeptAwake) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    std::string error;
    auto sdl = engine::SdlSystem::start(error);
    ASSERT_TRUE(sdl) << error;
    ASSERT_TRUE(SDL_IsScreenSaverEnabled());
    engine::Screen screen;
    engine::ScreenSaverSwitch saver;
    struct Step {
        int sleepTimeout;
        bool saverOn;
    };
    // The repeated NeverSleep checks that following an unchanged setting keeps the saver off. The
    // timeout of 1 shows that an ordinary number turns it back on, just as SystemSetting does.
    const Step steps[] = {{engine::Screen::SystemSetting, true},
                          {engine::Screen::NeverSleep, false},
                          {engine::Screen::NeverSleep, false},
                          {1, true},
                          {engine::Screen::NeverSleep, false},
                          {engine::Screen::SystemSetting, true}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.sleepTimeout);
        screen.setSleepTimeout(step.sleepTimeout);
        saver.follow(screen);
        EXPECT_EQ(SDL_IsScreenSaverEnabled() == SDL_TRUE, step.saverOn);
    }
    // SDL is shut down before the hint is cleared, so later tests start with the default driver
    // choice.
    sdl.reset();
    SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
}

}  // namespace
