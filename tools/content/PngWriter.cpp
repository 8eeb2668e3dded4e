#include "tools/content/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

// SDL_image writes the file, as it writes the game's screenshots: a surface
// over the pixels needs neither SDL_Init nor a window, so the painter runs
// on a build machine without a display.
bool PngWriter::write(const std::filesystem::path& path, int width, int height, const std::vector<std::uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * height * 4) return false;
    // SDL only reads the pixels of a surface it saves.
    void* pixels = const_cast<std::uint8_t*>(rgba.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}
