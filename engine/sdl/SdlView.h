#pragma once

#include "engine/core/World.h"
#include "engine/render/DisplayList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindow.h"

namespace engine {

// The world as seen in one window: lists what the loaded screens show at
// the window's current output size, and draws such a list.
class SdlView {
public:
    explicit SdlView(SdlWindow& window) : window_(window), renderer_(window.renderer(), fonts_) {}

    // At the window's output size, or at a given one (a picture of
    // another size drawn into a texture).
    DisplayList build(const World& world) const;
    DisplayList build(const World& world, int width, int height) const;
    void draw(const DisplayList& list) { renderer_.draw(list); }

    FontCache& fonts() { return fonts_; }

private:
    SdlWindow& window_;
    FontCache fonts_;
    SdlRenderer renderer_;
};

}  // namespace engine
