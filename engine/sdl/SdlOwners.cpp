/*
 * Hands each owned texture or surface back to SDL through its matching release call.
 */
#include "engine/sdl/SdlOwners.h"

#include <SDL.h>

namespace engine {

void SdlTextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlSurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

}  // namespace engine
