#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "engine/sdl/RoundedRectMesh.h"

namespace engine {

namespace {
Uint8 byte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Rect wholePixels(const PixelRect& r) {
    const int left = static_cast<int>(std::lround(r.x));
    const int top = static_cast<int>(std::lround(r.y));
    return {left, top, static_cast<int>(std::lround(r.right())) - left, static_cast<int>(std::lround(r.bottom())) - top};
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, FontCache& fonts)
    : renderer_(renderer), pictures_(renderer), texts_(renderer, fonts) {}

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
        // A filled image shows its left part only.
        if (item.fill < 1.0f) clip = clip.intersect({item.rect.x, item.rect.y, item.rect.w * item.fill, item.rect.h});
        setClip(clip);
        SDL_Texture* texture = item.kind == DrawItem::Kind::Picture
                                   ? pictures_.picture(item.sprite, item.rect.w, item.rect.h)
                                   : nullptr;
        drawShape(item, texture);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    texts_.endFrame();
}

void SdlRenderer::setClip(const PixelRect& clip) {
    const SDL_Rect r = wholePixels(clip);
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::drawShape(const DrawItem& item, SDL_Texture* texture) {
    if (item.cornerRadius >= 0.5f) {
        drawRounded(item.rect, item.cornerRadius, item.color, texture);
        return;
    }
    if (texture) {
        const SDL_FRect at{item.rect.x, item.rect.y, item.rect.w, item.rect.h};
        SDL_SetTextureColorMod(texture, byte(item.color.r), byte(item.color.g), byte(item.color.b));
        SDL_SetTextureAlphaMod(texture, byte(item.color.a));
        SDL_RenderCopyF(renderer_, texture, nullptr, &at);
        return;
    }
    // Square panels snap to whole pixels, so that their edges are sharp.
    const SDL_Rect r = wholePixels(item.rect);
    SDL_SetRenderDrawColor(renderer_, byte(item.color.r), byte(item.color.g), byte(item.color.b), byte(item.color.a));
    SDL_RenderFillRect(renderer_, &r);
}

void SdlRenderer::drawRounded(const PixelRect& rect, float radius, Color color, SDL_Texture* texture) {
    const RoundedRectMesh mesh(rect, radius);
    std::vector<SDL_Vertex> vertices;
    vertices.reserve(mesh.vertices().size());
    for (const auto& v : mesh.vertices()) {
        const SDL_Color c{byte(color.r), byte(color.g), byte(color.b), byte(color.a * v.alpha)};
        vertices.push_back({{v.x, v.y}, c, {v.u, v.v}});
    }
    if (texture) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()), mesh.indices().data(),
                       static_cast<int>(mesh.indices().size()));
}

}  // namespace engine
