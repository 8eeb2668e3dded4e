/*
 * Draws text in two cached steps: layout fits an item's text to its rectangle, and line renders
 * one of the resulting lines to a white texture that draw tints and places. Both caches are
 * stamped with the frame counter on use. endFrame advances that counter and is the one place
 * entries are dropped, so it has to run between frames, not during a draw.
 */
#include "engine/sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace engine {

namespace {
// Clamping comes first, so a channel of 1.2 gives 255 instead of wrapping round; 0.5 gives 127.5,
// which rounds to 128.
Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

const TextLayout::Result& TextPainter::layout(const DrawItem& item) {
    const int pixels = std::max(1, static_cast<int>(std::lround(item.fontPixels)));
    const int w = static_cast<int>(std::lround(item.rect.w));
    const int h = static_cast<int>(std::lround(item.rect.h));
    const int own = item.ownFontPixels > 0.0f ? std::max(1, static_cast<int>(std::lround(item.ownFontPixels))) : pixels;
    // Holds the rounded values given to fitLarger, so widths of 99.6 and 100.2 share one layout.
    // Colour and alignment stay out because draw applies them afterwards.
    LayoutKey key{item.text, pixels, own, item.bold, w, h};
    auto it = layouts_.find(key);
    if (it == layouts_.end()) {
        Layout made{
            TextLayout::fitLarger(item.text, static_cast<float>(w), static_cast<float>(h), pixels, own, item.bold, fonts_),
            0};
        it = layouts_.emplace(std::move(key), std::move(made)).first;
    }
    it->second.lastUsed = frame_;
    // References into a std::map survive later insertions, so this one holds until endFrame erases
    // the entry.
    return it->second.result;
}

TextPainter::Line* TextPainter::line(const std::string& text, int pixels, bool bold) {
    LineKey key{text, pixels, bold};
    auto it = lines_.find(key);
    if (it == lines_.end()) {
        Line made;
        if (TTF_Font* font = fonts_.font(pixels, bold)) {
            if (const SurfaceOwner surface{TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255})}) {
                made.texture.reset(SDL_CreateTextureFromSurface(renderer_, surface.get()));
                made.width = surface->w;
                made.height = surface->h;
                if (made.texture) SDL_SetTextureBlendMode(made.texture.get(), SDL_BLENDMODE_BLEND);
            }
        }
        // A failed render is stored too, without a texture, so it is not tried again on each draw;
        // callers get null until the entry is dropped.
        it = lines_.emplace(std::move(key), std::move(made)).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextPainter::draw(const DrawItem& item) {
    const TextLayout::Result& set = layout(item);
    const auto [hShare, vShare] = TextLayout::alignShares(item.align);
    const float blockHeight = set.lineHeight * static_cast<float>(set.lines.size());
    // With a share of 0.5, a 60 pixel block in a 100 pixel rectangle starts 20 down; a taller
    // block gets a negative offset and sticks out above.
    float y = item.rect.y + (item.rect.h - blockHeight) * vShare;
    for (const std::string& text : set.lines) {
        if (!text.empty()) {
            if (Line* l = line(text, set.pixels, item.bold)) {
                const float x = item.rect.x + (item.rect.w - static_cast<float>(l->width)) * hShare;
                // Whole pixels: the glyphs were set for the pixel grid.
                const SDL_Rect at{static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), l->width, l->height};
                // The tint is state of the texture, which items of the same text, size and weight
                // share, so it is set again before each copy.
                SDL_SetTextureColorMod(l->texture.get(), byte(item.color.r), byte(item.color.g), byte(item.color.b));
                SDL_SetTextureAlphaMod(l->texture.get(), byte(item.color.a));
                SDL_RenderCopy(renderer_, l->texture.get(), nullptr, &at);
            }
        }
        // Outside the test above, so an empty line still takes up its height.
        y += set.lineHeight;
    }
}

void TextPainter::endFrame() {
    ++frame_;
    if (lines_.size() > keptEntries) {
        // An entry last used in frame 10 goes once the counter reaches 131, as 121 is the first
        // difference above 120.
        std::erase_if(lines_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > unusedFrames; });
    }
    if (layouts_.size() > keptEntries)
        std::erase_if(layouts_, [this](auto& entry) { return frame_ - entry.second.lastUsed > unusedFrames; });
}

}  // namespace engine
