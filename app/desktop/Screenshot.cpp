/*
 * Plays a script without showing a window and saves the state it ends in as a PNG. The order
 * matters: the video driver is chosen before SDL starts, the software hints are set before the
 * window opens, and the script has finished before the world is drawn, once, into a texture of the
 * asked size. A step that fails ends the run with a non-zero status and a later step is not tried.
 */
#include "app/desktop/Screenshot.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <memory>

#include "app/ScriptRunner.h"
#include "engine/core/Context.h"
#include "engine/sdl/SdlClipboard.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/sdl/SdlOwners.h"
#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlView.h"
#include "engine/sdl/SdlWindow.h"

namespace {
// A variable that is set but empty counts as missing.
bool hasEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Draws into a texture of its own, so that the picture has the asked size
// whatever the window manager does with the window.
class Target {
public:
    Target(SDL_Renderer* renderer, int width, int height)
        : renderer_(renderer),
          texture_(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height)) {
        // The texture stays the render target for the object's whole life, so the object must live
        // until the picture has been drawn and saved.
        if (texture_) SDL_SetRenderTarget(renderer_, texture_.get());
    }
    // Runs before texture_ is released, so the renderer lets go of the texture first. The object
    // must also go before the window that owns the renderer.
    ~Target() { SDL_SetRenderTarget(renderer_, nullptr); }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;
    bool ok() const { return texture_ != nullptr; }

private:
    SDL_Renderer* renderer_;
    engine::TextureOwner texture_;
};
}  // namespace

// SDL reads this hint when video starts, so a later call would change nothing. A driver or display
// named in the environment is left to decide.
void Screenshot::chooseVideoDriver() {
    if (!hasEnvironment("SDL_VIDEODRIVER") && !hasEnvironment("DISPLAY") && !hasEnvironment("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
}

// Without a display the window's pixels stay in memory; SDL would
// otherwise bring up an OpenGL context just to hold them.
void Screenshot::keepOffscreenInSoftware() {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
}

int Screenshot::run(const LaunchOptions& launch, std::istream& script, const Options& options) {
    chooseVideoDriver();
    std::string error;
    auto sdl = engine::SdlSystem::start(error);
    if (!sdl) {
        std::cerr << "septet: cannot start the renderer for a screenshot (" << error << ")\n";
        return 1;
    }
    auto game = Launcher::start(launch);
    if (!game) return 1;
    engine::SdlWindow::Options windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.hidden = true;
    windowOptions.vsync = false;
    // Asks SDL which driver runs instead of relying on the choice above, so "offscreen" named in
    // the environment is covered too.
    windowOptions.software = std::string(SDL_GetCurrentVideoDriver()) == "offscreen";
    if (windowOptions.software) keepOffscreenInSoftware();
    auto window = engine::SdlWindow::open(windowOptions, error);
    if (!window) {
        std::cerr << "septet: " << error << '\n';
        return 1;
    }
    // Set before the script runs, so that the game is laid out for the size of the picture.
    engine::ctx().screen().setSize(options.width, options.height);
    engine::ctx().setClipboard(std::make_unique<engine::SdlClipboard>());
    engine::ctx().setImageCodec(std::make_unique<engine::SdlImageCodec>());

    ScriptRunner runner(std::cout, std::cerr);
    const int status = runner.run(script);
    // A failed script passes its own status on and leaves no picture.
    if (status != 0) return status;

    engine::SdlView view(*window);
    Target target(window->renderer(), options.width, options.height);
    if (!target.ok()) {
        std::cerr << "septet: cannot draw the screenshot: " << SDL_GetError() << '\n';
        return 1;
    }
    view.draw(view.build(engine::world(), options.width, options.height));
    if (!window->savePng(options.output, error)) {
        std::cerr << "septet: " << error << '\n';
        return 1;
    }
    return 0;
}
