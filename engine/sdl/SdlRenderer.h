#pragma once

#include "engine/sdl/DisplayList.h"
#include "engine/sdl/FontCache.h"
#include "engine/sdl/TextPainter.h"
#include "engine/sdl/TextureCache.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws a display list with an SDL renderer at the output's own
// resolution: the bars around the canvas, rectangles (rounded ones with
// smooth edges), pictures and texts, each clipped as listed.
class SdlRenderer {
public:
    static constexpr Color barColor{0.07f, 0.07f, 0.09f, 1.0f};

    explicit SdlRenderer(SDL_Renderer* renderer, FontCache& fonts);

    void draw(const DisplayList& list);

private:
    void setClip(const PixelRect& clip);
    void drawShape(const DrawItem& item, SDL_Texture* texture);
    void drawRounded(const PixelRect& rect, float radius, Color color, SDL_Texture* texture);

    SDL_Renderer* renderer_;
    TextureCache pictures_;
    TextPainter texts_;
};

}  // namespace engine
