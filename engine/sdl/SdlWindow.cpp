/*
 * Opens a window with its renderer, owns both until destruction, and answers questions about size,
 * scale and place. Opening picks a placement from the options or the main display, creates the
 * window, then the renderer, and enters full screen last. Going full screen first stores the
 * windowed place, which placement reports meanwhile and which is put back on return. Window
 * geometry is in points, while drawing and saved pictures use output pixels.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/sdl/SdlOwners.h"

#include <algorithm>

namespace engine {

// Displays whose bounds cannot be read or are empty are skipped, so an index in the result may
// differ from SDL's display index.
std::vector<ScreenArea> SdlWindow::displays() {
    std::vector<ScreenArea> areas;
    const int count = SDL_GetNumVideoDisplays();
    for (int i = 0; i < count; ++i) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0 && usable.w > 0 && usable.h > 0)
            areas.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    return areas;
}

std::unique_ptr<SdlWindow> SdlWindow::open(const Options& options, std::string& error) {
    const std::vector<ScreenArea> areas = displays();
    const ScreenArea main = areas.empty() ? ScreenArea{} : areas.front();
    WindowPlacement placement = options.width > 0 && options.height > 0
                                    ? WindowPlacement::centred(main, options.width, options.height)
                                    : WindowPlacement::fitting(main);
    // False only when no placement was given and no display area is known. The computed position
    // then means nothing, so SDL centres the window, though the computed size is still used.
    const bool placed = options.placement.has_value() || !areas.empty();
    if (options.placement) placement = *options.placement;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const int x = placed ? placement.x : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    const int y = placed ? placement.y : static_cast<int>(SDL_WINDOWPOS_CENTERED);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), x, y, placement.width, placement.height, flags);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, WindowPlacement::smallest, WindowPlacement::smallest);
    SDL_Renderer* renderer = nullptr;
    if (!options.software) {
        renderer = SDL_CreateRenderer(window, -1,
                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE |
                                          (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
    }
    // Reached when software drawing was asked for and also when the accelerated renderer could not
    // be made. Both kinds are asked for render-target support, so that pictures can be drawn into
    // textures.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) {
        error = std::string("cannot draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // SDL's default for filled shapes is to overwrite, which would ignore the alpha of translucent
    // colours.
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    // From here the object owns both handles and its destructor frees them. The window was created
    // at its windowed size, so setFullScreen has a real place to remember.
    std::unique_ptr<SdlWindow> made(new SdlWindow(window, renderer));
    if (placement.fullScreen) made->setFullScreen(true);
    return made;
}

WindowPlacement SdlWindow::windowedNow() const {
    WindowPlacement p;
    SDL_GetWindowPosition(window_, &p.x, &p.y);
    SDL_GetWindowSize(window_, &p.width, &p.height);
    // A window opens with its frame where it is asked to, so the place
    // kept is the frame's: the window does not creep by its title bar.
    int top = 0;
    int left = 0;
    // SDL reports the position of the area inside the frame. With a title bar 30 points high, a
    // reported y of 130 is kept as 100. If the borders are unknown, the position stays as
    // reported.
    if (SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr) == 0) {
        p.x -= left;
        p.y -= top;
    }
    return p;
}

WindowPlacement SdlWindow::placement() const {
    // While full screen, the live geometry is that of the display, so the stored place is
    // preferred when there is one.
    WindowPlacement p = isFullScreen() && windowed_ ? *windowed_ : windowedNow();
    p.fullScreen = isFullScreen();
    return p;
}

bool SdlWindow::isFullScreen() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0; }

void SdlWindow::setFullScreen(bool full) {
    if (full == isFullScreen()) return;
    // Must come before the switch, since windowedNow reads the window's live position and size.
    if (full) windowed_ = windowedNow();
    if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        windowed_.reset();
        return;
    }
    // Not every window manager gives the window its place back.
    if (!full && windowed_) {
        SDL_SetWindowSize(window_, windowed_->width, windowed_->height);
        SDL_SetWindowPosition(window_, windowed_->x, windowed_->y);
        windowed_.reset();
    }
}

SdlWindow::~SdlWindow() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

std::uint32_t SdlWindow::id() const { return SDL_GetWindowID(window_); }

void SdlWindow::outputSize(int& width, int& height) const {
    // If the output size is unknown, the size in points stands in, which makes pixelsPerPoint come
    // out as 1.
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) SDL_GetWindowSize(window_, &width, &height);
}

Vec2 SdlWindow::pixelsPerPoint() const {
    int pw = 0;
    int ph = 0;
    int ww = 0;
    int wh = 0;
    outputSize(pw, ph);
    SDL_GetWindowSize(window_, &ww, &wh);
    // Avoids dividing by zero when the window has no size. Otherwise an output 1600 wide on a
    // window 800 wide gives 2.
    if (ww <= 0 || wh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pw) / static_cast<float>(ww), static_cast<float>(ph) / static_cast<float>(wh)};
}

int SdlWindow::refreshRate() const {
    SDL_DisplayMode mode;
    // SDL returns a negative index on failure; the first display is used then.
    const int display = std::max(0, SDL_GetWindowDisplayIndex(window_));
    if (SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) return 60;
    return mode.refresh_rate;
}

void SdlWindow::setIcon(const std::filesystem::path& png) {
    // SDL makes its own copy of the icon, so the surface may be freed here. A file that does not
    // load leaves the icon as it was.
    if (const SurfaceOwner icon{IMG_Load(png.c_str())}) SDL_SetWindowIcon(window_, icon.get());
}

bool SdlWindow::savePng(const std::filesystem::path& file, std::string& error) const {
    int w = 0;
    int h = 0;
    // A texture set as the target may differ in size from the window, so its own size is used.
    // When drawing to the window, save before presenting, because the back buffer's contents are
    // undefined afterwards.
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
