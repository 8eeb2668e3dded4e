/*
 * Converts a surface to four bytes per pixel and copies the result into a picture; the surface
 * passed in is not released here.
 */
#include "engine/sdl/SurfacePixels.h"

#include <SDL.h>

#include <cstring>

#include "engine/sdl/SdlOwners.h"

namespace engine {

std::optional<RgbaPicture> rgbaPixels(SDL_Surface* loaded) {
    const SurfaceOwner rgba(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;
    RgbaPicture out;
    out.width = rgba->w;
    out.height = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    out.rgba.resize(rowBytes * rgba->h);
    // Rows are copied one by one because SDL may pad them: pitch can exceed width times four,
    // while the output is packed.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<std::size_t>(y) * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
    return out;
}

}  // namespace engine
