/*
 * Passes text to and from SDL's clipboard, logging a failed copy and reading a failed fetch as
 * empty.
 */
#include "engine/sdl/SdlClipboard.h"

#include <SDL.h>

#include "engine/core/Context.h"

namespace engine {

void SdlClipboard::setText(std::string_view text) {
    const std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0)
        log().write(LogLevel::Warning, std::string("Cannot copy to the clipboard: ") + SDL_GetError());
}

std::string SdlClipboard::text() const {
    char* held = SDL_GetClipboardText();
    if (!held) return "";
    std::string text(held);
    // SDL allocated this buffer, so SDL must free it.
    SDL_free(held);
    return text;
}

}  // namespace engine
