/*
 * Paints a display list in list order, so later items cover earlier ones. Each frame clears the
 * output to the bar colour, then gives each item its own clip and passes it to the text painter,
 * the picture cache, the rounded painter or a plain fill. Clip and draw colour are state of the
 * shared SDL renderer, so each step sets what it needs before drawing.
 */
#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>

namespace engine {

namespace {
// Clamping comes before the cast, so a channel above 1 stays at 255 instead of wrapping; 0.5 gives
// 127.5, which rounds to 128.
Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

// Rounds the edges, not the size, so rectangles that share an edge meet without a gap or an
// overlap. With x 0.4 and width 10.3 the edges are 0 and 11, giving a width of 11 where rounding
// the width alone would give 10.
SDL_Rect wholePixels(const PixelRect& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.right())) - left, static_cast<int>(std::lround(r.bottom())) - top};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), pictures_(renderer), rounded_(renderer), texts_(renderer, fonts) {}

void SdlRenderer::draw(const DisplayList& list) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, byte(barColor.r), byte(barColor.g), byte(barColor.b), 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    for (const DrawItem& item : list.items()) {
        if (item.kind == DrawItem::Kind::Text) {
            setClip(item.clip);
            texts_.draw(item);
            continue;
        }
        PixelRect clip = item.clip;
        // A fill of 0.25 on an item 200 pixels wide shows its left 50 pixels. Only the clip
        // narrows; the item keeps its full rectangle, so it is cut and not squeezed.
        if (item.fill < 1.0f) clip = clip.intersect({item.rect.x, item.rect.y, item.rect.w * item.fill, item.rect.h});
        setClip(clip);
        drawShape(item);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void SdlRenderer::setClip(const PixelRect& clip) {
    const SDL_Rect r = wholePixels(clip);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawShape(const DrawItem& item) {
    // A missing picture is drawn as its plain rectangle.
    if (item.kind == DrawItem::Kind::Picture && drawPicture(item)) return;
    if (item.cornerRadius >= 0.5f) {
        rounded_.draw(item.rect, item.cornerRadius, item.color);
        return;
    }
    // Square panels snap to whole pixels, so that their edges are sharp.
    const SDL_Rect r = wholePixels(item.rect);
    SDL_SetRenderDrawColor(renderer_, byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a));
    SDL_RenderFillRect(renderer_, &r);
}

bool SdlRenderer::drawPicture(const DrawItem& item) {
    const SDL_Rect at = wholePixels(item.rect);
    // Asking for exactly the target's size lets the copy below run without scaling.
    SDL_Texture* texture =
        pictures_.picture(item.sprite, at.w, at.h, static_cast<int>(std::lround(item.cornerRadius)));
    if (!texture) return false;
    // Items showing the same picture at the same size share one texture, so tint and alpha are set
    // again before each copy.
    SDL_SetTextureColorMod(texture, byte(item.color.r), byte(item.color.g), byte(item.color.b));
    SDL_SetTextureAlphaMod(texture, byte(item.color.a));
    SDL_RenderCopyEx(renderer_, texture, nullptr, &at, 0.0, nullptr, item.mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
    return true;
}

}  // namespace engine
