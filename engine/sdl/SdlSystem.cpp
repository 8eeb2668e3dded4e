#include "engine/sdl/SdlSystem.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine {

std::unique_ptr<SdlSystem> SdlSystem::start(std::string& error) { return startWith(SDL_INIT_VIDEO | SDL_INIT_EVENTS, error); }

std::unique_ptr<SdlSystem> SdlSystem::startWithoutVideo(std::string& error) { return startWith(SDL_INIT_EVENTS, error); }

std::unique_ptr<SdlSystem> SdlSystem::startWith(std::uint32_t subsystems, std::string& error) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Septet");
    // The game draws rarely; letting the desktop compositor run costs less
    // than bypassing it.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // The click that brings the window forward also presses what it hits.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(subsystems) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start the font library: ") + TTF_GetError();
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("cannot start the picture library: ") + IMG_GetError();
        TTF_Quit();
        SDL_QuitSubSystem(subsystems);
        return nullptr;
    }
    return std::unique_ptr<SdlSystem>(new SdlSystem(subsystems));
}

SdlSystem::~SdlSystem() {
    IMG_Quit();
    TTF_Quit();
    SDL_QuitSubSystem(subsystems_);
    SDL_Quit();
}

}  // namespace engine
