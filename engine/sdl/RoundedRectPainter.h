#pragma once

#include <map>

#include "engine/core/Math.h"
#include "engine/sdl/PixelRect.h"
#include "engine/sdl/SdlOwners.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws plain rectangles with rounded corners, snapped to whole pixels:
// each corner from a small mask of the quarter circle's exact pixel
// coverage (made once per radius), the rest as filled rectangles that
// neither overlap nor leave gaps, so translucent panels blend evenly.
class RoundedRectPainter {
public:
    explicit RoundedRectPainter(SDL_Renderer* renderer) : renderer_(renderer) {}
    RoundedRectPainter(const RoundedRectPainter&) = delete;
    RoundedRectPainter& operator=(const RoundedRectPainter&) = delete;

    void draw(const PixelRect& rect, float radius, Color color);

private:
    // The top-left quarter of a circle of the radius, white with coverage
    // as alpha.
    SDL_Texture* corner(int radius);

    static constexpr std::size_t keptMasks = 64;

    SDL_Renderer* renderer_;
    std::map<int, TextureOwner> corners_;
};

}  // namespace engine
