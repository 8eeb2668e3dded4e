#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>

#include "engine/core/Context.h"

namespace engine {

namespace {
// Averages each 2x2 block, weighting colours by their alpha so that clear
// pixels do not darken the edges.
SDL_Surface* halve(SDL_Surface* source) {
    const int w = std::max(1, source->w / 2);
    const int h = std::max(1, source->h / 2);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    auto pixel = [](SDL_Surface* s, int x, int y) {
        x = std::min(x, s->w - 1);
        y = std::min(y, s->h - 1);
        return static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            unsigned sum[3] = {0, 0, 0};
            unsigned alpha = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint8_t* p = pixel(source, 2 * x + (k & 1), 2 * y + (k >> 1));
                for (int c = 0; c < 3; ++c) sum[c] += p[c] * unsigned{p[3]};
                alpha += p[3];
            }
            std::uint8_t* q = pixel(out, x, y);
            for (int c = 0; c < 3; ++c) q[c] = static_cast<std::uint8_t>(alpha ? sum[c] / alpha : 0);
            q[3] = static_cast<std::uint8_t>(alpha / 4);
        }
    }
    return out;
}
}  // namespace

TextureCache::~TextureCache() {
    for (auto& [name, picture] : pictures_) {
        for (SDL_Texture* t : picture.textures)
            if (t) SDL_DestroyTexture(t);
        for (SDL_Surface* s : picture.surfaces) SDL_FreeSurface(s);
    }
}

SDL_Surface* TextureCache::load(const std::string& name) {
    auto file = ctx().resources().picturePath(name);
    if (!file) {
        log().write(LogLevel::Warning, "No picture named '" + name + "'");
        return nullptr;
    }
    SDL_Surface* loaded = IMG_Load(file->c_str());
    if (!loaded) {
        log().write(LogLevel::Warning, "Cannot read the picture " + file->string() + ": " + IMG_GetError());
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}

TextureCache::Picture* TextureCache::find(std::string_view name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        Picture picture;
        if (SDL_Surface* s = load(std::string(name))) picture.surfaces.push_back(s);
        it = pictures_.emplace(std::string(name), std::move(picture)).first;
    }
    return it->second.surfaces.empty() ? nullptr : &it->second;
}

SDL_Texture* TextureCache::level(Picture& picture, std::size_t index) {
    while (picture.surfaces.size() <= index) {
        SDL_Surface* smaller = halve(picture.surfaces.back());
        if (!smaller) break;
        picture.surfaces.push_back(smaller);
    }
    index = std::min(index, picture.surfaces.size() - 1);
    picture.textures.resize(picture.surfaces.size(), nullptr);
    if (!picture.textures[index]) {
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, picture.surfaces[index]);
        if (t) {
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        }
        picture.textures[index] = t;
    }
    return picture.textures[index];
}

SDL_Texture* TextureCache::picture(std::string_view name, float width, float height) {
    Picture* picture = find(name);
    if (!picture) return nullptr;
    const SDL_Surface* full = picture->surfaces.front();
    std::size_t index = 0;
    // Halve while the copy stays at least as large as it is drawn.
    for (int w = full->w, h = full->h; w / 2 >= width && h / 2 >= height && w > 1 && h > 1 && index < 12;
         w /= 2, h /= 2)
        ++index;
    return level(*picture, index);
}

}  // namespace engine
