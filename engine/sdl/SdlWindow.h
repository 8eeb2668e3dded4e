#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/sdl/WindowPlacement.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// A window and its renderer. The renderer draws at the output's real
// resolution, which on a high-density screen is larger than the window's
// size in points.
class SdlWindow {
public:
    struct Options {
        std::string title = "Septet";
        int width = 0;   // points; 0: a window that fits the display (WindowPlacement::fitting)
        int height = 0;
        // Where it opens, and whether it fills the screen; centred when not given.
        std::optional<WindowPlacement> placement;
        bool hidden = false;
        bool vsync = true;
        bool software = false;  // the software renderer, whatever is available
    };

    // Null with a message in `error` when no window or renderer can be made.
    static std::unique_ptr<SdlWindow> open(const Options& options, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_; }
    SDL_Renderer* renderer() const { return renderer_; }
    std::uint32_t id() const;

    // Size of what the renderer draws on, in pixels.
    void outputSize(int& width, int& height) const;
    // Output pixels per window point (2 on a typical high-density screen).
    Vec2 pixelsPerPoint() const;
    // Display refresh rate, 60 when unknown.
    int refreshRate() const;

    void setIcon(const std::filesystem::path& png);
    // Writes what the renderer's current target holds as a PNG file.
    bool savePng(const std::filesystem::path& file, std::string& error) const;

    // The usable areas of the displays, the main one first; empty when
    // none is known.
    static std::vector<ScreenArea> displays();

    // Where the window lies as a window (while it fills the screen, where
    // it lay before), and whether it fills the screen.
    WindowPlacement placement() const;
    bool isFullScreen() const;
    // Fills the screen, or goes back to the window it was.
    void setFullScreen(bool full);

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}
    WindowPlacement windowedNow() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    // The window's place before it filled the screen.
    std::optional<WindowPlacement> windowed_;
};

}  // namespace engine
