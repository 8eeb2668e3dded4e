/*
 * Compares the screen's request with the last state applied and calls SDL only when they differ.
 */
#include "engine/sdl/ScreenSaverSwitch.h"

#include <SDL.h>

#include "engine/core/Screen.h"

namespace engine {

void ScreenSaverSwitch::follow(const Screen& screen) {
    const bool awake = screen.sleepTimeout() == Screen::NeverSleep;
    if (!known_) {
        known_ = true;
        // The first call starts from SDL's actual setting.
        awake_ = !SDL_IsScreenSaverEnabled();
    }
    if (awake == awake_) return;
    awake_ = awake;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace engine
