/*
 * Supplies textures in two levels: an entry per name holds the decoded source pixels, and each
 * entry keeps a short list of finished sizes. A request loads the source on first use, then looks
 * for the exact size and radius and makes it from the source if absent. Lookup failures are cached
 * like successes.
 */
#include "engine/sdl/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "engine/core/Context.h"
#include "engine/sdl/SurfacePixels.h"

namespace engine {

bool TextureCache::load(const std::string& name, PictureScaler::Picture& out) {
    // A picture registered under this name wins over a file. Its pixels are copied, so replacing
    // it later does not change an entry already cached.
    if (const RgbaPicture* made = ctx().pictures().find(name)) {
        out.width = made->width;
        out.height = made->height;
        out.rgba = made->rgba;
        return true;
    }
    auto file = ctx().resources().picturePath(name);
    if (!file) {
        log().write(LogLevel::Warning, "No picture named '" + name + "'");
        return false;
    }
    const SurfaceOwner loaded(IMG_Load(file->c_str()));
    std::optional<RgbaPicture> picture = rgbaPixels(loaded.get());
    if (!picture) {
        log().write(LogLevel::Warning, "Cannot read the picture " + file->string() + ": " + IMG_GetError());
        return false;
    }
    out.width = picture->width;
    out.height = picture->height;
    out.rgba = std::move(picture->rgba);
    return true;
}

TextureCache::Entry& TextureCache::entry(std::string_view name) {
    auto it = pictures_.find(name);
    if (it == pictures_.end()) {
        Entry e;
        // The entry is stored even when loading fails, which keeps the warning and the file access
        // from repeating on each draw.
        e.found = load(std::string(name), e.source);
        it = pictures_.emplace(std::string(name), std::move(e)).first;
    }
    return it->second;
}

TextureOwner TextureCache::make(const Entry& e, const Size& size) const {
    const auto [w, h, radius] = size;
    PictureScaler::Picture sized = PictureScaler::resize(e.source, w, h);
    // Rounding follows resizing, so the radius is measured in drawn pixels and is not scaled with
    // the picture.
    PictureScaler::roundCorners(sized, static_cast<float>(radius));
    TextureOwner texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!texture) return nullptr;
    SDL_UpdateTexture(texture.get(), nullptr, sized.rgba.data(), w * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

// The cache keeps ownership of the texture. Use the pointer at once: later requests for other
// sizes of the same picture can push it out and destroy it.
SDL_Texture* TextureCache::picture(std::string_view name, int width, int height, int cornerRadius) {
    Entry& e = entry(name);
    if (!e.found || width <= 0 || height <= 0 || width > largest || height > largest) return nullptr;
    const Size size{width, height, std::max(0, cornerRadius)};
    for (auto it = e.sizes.begin(); it != e.sizes.end(); ++it) {
        if (it->size != size) continue;
        // Splicing relinks the node without copying it, so the iterator is still valid on the next
        // line.
        e.sizes.splice(e.sizes.begin(), e.sizes, it);
        return it->texture.get();
    }
    // With six sizes kept, a seventh drops the one unused for longest, which is at the back.
    if (e.sizes.size() >= sizesKept) e.sizes.pop_back();
    e.sizes.push_front({size, make(e, size)});
    return e.sizes.front().texture.get();
}

}  // namespace engine
