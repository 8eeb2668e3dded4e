#pragma once

#include "engine/render/DisplayList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/RoundedRectPainter.h"
#include "engine/sdl/TextPainter.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;

namespace engine {

// Draws a display list with an SDL renderer at the output's own
// resolution: the bars around the canvas, then rectangles (rounded ones
// with smooth edges), pictures (resized to their whole-pixel rectangle,
// corners rounded when they have a radius) and texts, each clipped as
// listed. A filled image shows its left share.
class SdlRenderer {
public:
    static constexpr Color barColor{0.07f, 0.07f, 0.09f, 1.0f};

    SdlRenderer(SDL_Renderer* renderer, FontCache& fonts);

    void draw(const DisplayList& list);

private:
    void setClip(const PixelRect& clip);
    void drawShape(const DrawItem& item);
    bool drawPicture(const DrawItem& item);

    SDL_Renderer* renderer_;
    TextureCache pictures_;
    RoundedRectPainter rounded_;
    TextPainter texts_;
};

}  // namespace engine
