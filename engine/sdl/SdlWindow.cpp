/*
 * Opens a window together with its renderer and answers questions about sizes, refresh rate and
 * contents. An object exists only once both handles do, so the other methods use them without
 * checking. Sizes come in two units, window points and output pixels, and pixelsPerPoint() relates
 * them. Queries that SDL cannot answer fall back to a usable value, while opening and saving
 * report failure through the error text.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlOwners.h"

#include <algorithm>

namespace engine {

void SdlWindow::fittingSize(int& width, int& height) {
    width = 540;
    height = 960;
    SDL_Rect usable;
    // When the display cannot be measured, the 540 x 960 set above stands.
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    // Room for the title bar and the panel the desktop may keep.
    const int room = usable.h * 9 / 10;
    // A usable height of 800 leaves room for 720, which gives a 405 x 720 window. Below 480 the
    // height stops at 480 and the width at 270, the same minimum that open() sets.
    if (room < height) {
        height = std::max(480, room);
        width = height * 9 / 16;
    }
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
    int width = options.width;
    int height = options.height;
    // One missing dimension replaces both, so a width given without a height is not kept.
    if (width <= 0 || height <= 0) fittingSize(width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                          height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    SDL_Renderer* renderer = nullptr;
    if (!options.software) {
        renderer = SDL_CreateRenderer(window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                          (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached when software drawing is asked for and also when no accelerated renderer could be
    // made. Either kind must be able to draw into textures.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        // Nothing owns the window yet, so it has to be destroyed by hand here.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer));
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

void SdlWindow::outputSize(int& width, int& height) const {
    // The fallback is in points, which makes pixelsPerPoint() come out as 1.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    outputSize(pw, ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Guards the divisions below; a window with no area counts as one pixel per point.
    if (ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL gives a negative index on failure, which becomes the first display.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void SdlWindow::setIcon(const std::filesystem::path& png) {
    // SDL copies the icon, so the surface can be released at once. A file that cannot be loaded
    // leaves the icon unchanged.
    if (const SurfaceOwner icon{IMG_Load(png.c_str())}) SDL_SetWindowIcon(window_, icon.get());
}

// For the window itself, call this after drawing and before presenting, because SDL does not
// promise the back buffer's contents after a present.
bool SdlWindow::savePng(const std::filesystem::path& file, std::string& error) const {
    int w = 0;
    int h = 0;
    // A texture target has its own size, which need not match the window's.
    if (SDL_Texture* target = SDL_GetRenderTarget(renderer_)) {
        SDL_QueryTexture(target, nullptr, nullptr, &w, &h);
    } else {
        outputSize(w, h);
    }
    const SurfaceOwner shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    if (!shot) {
        error = SDL_GetError();
        return false;
    }
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    if (!ok) error = std::string("cannot read the picture back: ") + SDL_GetError();
    if (ok && IMG_SavePNG(shot.get(), file.c_str()) != 0) {
        error = std::string("cannot write ") + file.string() + ": " + IMG_GetError();
        ok = false;
    }
    return ok;
}

}  // namespace engine
