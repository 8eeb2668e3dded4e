#pragma once

#include <memory>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// Owners of SDL's textures and surfaces, which release them when they go,
// the way the libzip handles are held. The deleters are defined where SDL
// is included, so headers that hold an owner need no SDL header.
struct SdlTextureDeleter {
    void operator()(SDL_Texture* texture) const;
};
struct SdlSurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};

using TextureOwner = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;
using SurfaceOwner = std::unique_ptr<SDL_Surface, SdlSurfaceDeleter>;

}  // namespace engine
