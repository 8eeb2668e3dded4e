/*
 * Gives tests a renderer whose output they can inspect pixel by pixel. The constructor brings up
 * SDL, a hidden window and a target texture, and leaves that texture as the render target. A test
 * then draws through renderer(), calls readBack() to copy the picture into memory, and looks at it
 * with at().
 */
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/sdl/SdlSystem.h"
#include "engine/sdl/SdlWindow.h"

namespace septet_test {

// SDL's offscreen video driver with the software renderer drawing into a
// texture of a fixed size, and the pixels read back: a renderer for tests
// on any machine, display or not.
class OffscreenRenderer {
public:
    OffscreenRenderer(int width, int height) : width_(width), height_(height) {
        // The hints must come before start(), because SDL chooses its drivers when it initialises
        // them.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        std::string error;
        system_ = engine::SdlSystem::start(error);
        if (!system_) throw std::runtime_error(error);
        engine::SdlWindow::Options options;
        options.width = width;
        options.height = height;
        options.hidden = true;
        options.software = true;
        window_ = engine::SdlWindow::open(options, error);
        if (!window_) throw std::runtime_error(error);
        target_ = SDL_CreateTexture(renderer(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        SDL_SetRenderTarget(renderer(), target_);
    }
    // The texture belongs to the window's renderer, so it goes first; the members are destroyed
    // afterwards in reverse order, window before system.
    ~OffscreenRenderer() {
        SDL_SetRenderTarget(renderer(), nullptr);
        SDL_DestroyTexture(target_);
    }

    SDL_Renderer* renderer() const { return window_->renderer(); }
    engine::SdlWindow& window() { return *window_; }
    int width() const { return width_; }
    int height() const { return height_; }

    struct Pixel {
        int r, g, b, a;
    };
    // Call it after each drawing, or at() still shows the previous picture.
    void readBack() {
        pixels_.assign(static_cast<std::size_t>(width_) * height_ * 4, 0);
        SDL_RenderReadPixels(renderer(), nullptr, SDL_PIXELFORMAT_RGBA32, pixels_.data(), width_ * 4);
    }
    // Needs an earlier readBack() and a position inside the picture, as nothing is checked. At
    // width 200, pixel (3, 2) starts at byte (2 * 200 + 3) * 4 = 1612.
    Pixel at(int x, int y) const {
        const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }

private:
    int width_;
    int height_;
    std::unique_ptr<engine::SdlSystem> system_;
    std::unique_ptr<engine::SdlWindow> window_;
    SDL_Texture* target_ = nullptr;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace septet_test
