#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The game's pictures (NAME.png from the resources) as textures of one
// renderer, each decoded once. A picture drawn much smaller than it is
// comes from a copy halved in size as often as needed (made on first use),
// so that it stays smooth instead of grainy.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The picture for drawing at about width x height pixels. Null when
    // there is no such picture or it cannot be decoded; that is reported
    // once per name.
    SDL_Texture* picture(std::string_view name, float width, float height);

private:
    struct Picture {
        std::vector<SDL_Surface*> surfaces;  // full size, then halved
        std::vector<SDL_Texture*> textures;  // made when first drawn
    };

    Picture* find(std::string_view name);
    static SDL_Surface* load(const std::string& name);
    SDL_Texture* level(Picture& picture, std::size_t index);

    SDL_Renderer* renderer_;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace engine
