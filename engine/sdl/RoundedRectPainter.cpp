/*
 * Fills a rounded rectangle as three plain bands plus four corner squares, each corner a copy of
 * one cached quarter-circle mask. The mask is white, so the same texture serves any colour through
 * colour and alpha modulation, and flipping it yields the other three corners. Masks belong to the
 * renderer they were created with, which must outlive this object.
 */
#include "engine/sdl/RoundedRectPainter.h"

#include <SDL.h>

#include <cmath>
#include <cstdint>

namespace engine {

namespace {
Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Share of the pixel (x, y) inside the circle of radius r centred on the
// texture's bottom-right corner, from 4 x 4 samples.
float coverage(int x, int y, int r) {
    // For r = 1 and pixel (0, 0), 13 of the 16 sample points lie within the circle, so the share
    // is 0.8125 and the mask's alpha 207.
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
            const float dx = static_cast<float>(r) - (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.0f);
            const float dy = static_cast<float>(r) - (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.0f);
            if (dx * dx + dy * dy <= static_cast<float>(r * r)) ++inside;
        }
    }
    return static_cast<float>(inside) / 16.0f;
}
}  // namespace

SDL_Texture* RoundedRectPainter::corner(int radius) {
    if (auto it = corners_.find(radius); it != corners_.end()) return it->second.get();
    // Drops all masks at once, so a returned texture is good only until the next call with another
    // radius.
    if (corners_.size() >= keptMasks) corners_.clear();
    TextureOwner texture;
    if (const SurfaceOwner mask{SDL_CreateRGBSurfaceWithFormat(0, radius, radius, 32, SDL_PIXELFORMAT_RGBA32)}) {
        for (int y = 0; y < radius; ++y) {
            // Rows are stepped by pitch, which may be larger than 4 * radius.
            auto* row = static_cast<std::uint8_t*>(mask->pixels) + y * mask->pitch;
            for (int x = 0; x < radius; ++x) {
                row[4 * x] = row[4 * x + 1] = row[4 * x + 2] = 255;
                row[4 * x + 3] = byte(coverage(x, y, radius));
            }
        }
        texture.reset(SDL_CreateTextureFromSurface(renderer_, mask.get()));
        if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    }
    // A failure is stored as null too, so that radius is not tried again until the masks are
    // cleared.
    return (corners_[radius] = std::move(texture)).get();
}

void RoundedRectPainter::draw(const PixelRect& rect, float radius, Color color) {
    // The edges are rounded, not the size, so rectangles that share an edge still meet after
    // snapping. With x = 10.4 and a width of 5.2, the edges 10.4 and 15.6 become 10 and 16, making
    // the width 6.
    const int x = static_cast<int>(std::lround(rect.x));
    const int y = static_cast<int>(std::lround(rect.y));
    const int w = static_cast<int>(std::lround(rect.right())) - x;
    const int h = static_cast<int>(std::lround(rect.bottom())) - y;
    if (w <= 0 || h <= 0) return;
    // At most half the shorter side, so opposite corners cannot overlap and no band gets a
    // negative size.
    const int r = std::clamp(static_cast<int>(std::lround(radius)), 0, std::min(w, h) / 2);
    SDL_SetRenderDrawColor(renderer_, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
    // For 100 x 40 with r = 8 the bands are 84 x 8, 100 x 24 and 84 x 8, leaving the four 8 x 8
    // corners. They are filled with the renderer's current draw blend mode, which is not set here.
    const SDL_Rect bands[] = {{x + r, y, w - 2 * r, r}, {x, y + r, w, h - 2 * r}, {x + r, y + h - r, w - 2 * r, r}};
    for (const SDL_Rect& band : bands)
        if (band.w > 0 && band.h > 0) SDL_RenderFillRect(renderer_, &band);
    SDL_Texture* mask = r > 0 ? corner(r) : nullptr;
    if (!mask) return;
    // The mask is shared between calls, so both modulations must be set anew before each use.
    SDL_SetTextureColorMod(mask, byte(color.r), byte(color.g), byte(color.b));
    SDL_SetTextureAlphaMod(mask, byte(color.a));
    struct Corner {
        int cx, cy;
        int flip;
    };
    const Corner corners[] = {{x, y, SDL_FLIP_NONE},
                              {x + w - r, y, SDL_FLIP_HORIZONTAL},
                              {x, y + h - r, SDL_FLIP_VERTICAL},
                              {x + w - r, y + h - r, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}};
    for (const Corner& c : corners) {
        const SDL_Rect at{c.cx, c.cy, r, r};
        SDL_RenderCopyEx(renderer_, mask, nullptr, &at, 0.0, nullptr, static_cast<SDL_RendererFlip>(c.flip));
    }
}

}  // namespace engine
