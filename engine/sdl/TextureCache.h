#pragma once

#include <list>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/sdl/PictureScaler.h"
#include "engine/sdl/SdlOwners.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The game's pictures (NAME.png from the resources) as textures of one
// renderer, each decoded once and resized on the CPU to the whole-pixel
// size it is drawn at, its corners rounded, so that it is drawn one to
// one. A few sizes of each picture are kept; animated ones make new sizes
// as they go.
class TextureCache {
public:
    static constexpr std::size_t sizesKept = 6;
    static constexpr int largest = 4096;

    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture at width x height pixels with rounded corners. Null when
    // there is no such picture or it cannot be decoded; that is reported
    // once per name.
    SDL_Texture* picture(std::string_view name, int width, int height, int cornerRadius);

private:
    using Size = std::tuple<int, int, int>;
    struct Sized {
        Size size;
        TextureOwner texture;
    };
    struct Entry {
        bool found = false;
        PictureScaler::Picture source;
        std::list<Sized> sizes;  // the last used first
    };

    Entry& entry(std::string_view name);
    static bool load(const std::string& name, PictureScaler::Picture& out);
    TextureOwner make(const Entry& entry, const Size& size) const;

    SDL_Renderer* renderer_;
    std::map<std::string, Entry, std::less<>> pictures_;
};

}  // namespace engine
