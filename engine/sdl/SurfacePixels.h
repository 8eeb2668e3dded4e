#pragma once

#include <optional>

#include "engine/services/ImageCodec.h"

struct SDL_Surface;

namespace engine {

// The pixels of a surface SDL_image has loaded, whatever its format, as
// RGBA rows top to bottom with no padding. Nullopt when there is no
// surface or it cannot be converted; IMG_GetError() then says why.
std::optional<RgbaPicture> rgbaPixels(SDL_Surface* loaded);

}  // namespace engine
