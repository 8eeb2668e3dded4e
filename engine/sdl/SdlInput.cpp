/*
 * Translates SDL events into calls on one PointerInput, which holds the pointer state between
 * events. Mouse positions are scaled from window points to output pixels first, then matched
 * against the display list last shown. The result tells the caller whether the event counted as
 * input.
 */
#include "engine/sdl/SdlInput.h"

#include <SDL.h>

namespace engine {

namespace {
// With 2 pixels per point, a click at (100, 50) becomes (200, 100).
Vec2 toPixels(Sint32 x, Sint32 y, Vec2 pixelsPerPoint) {
    return {static_cast<float>(x) * pixelsPerPoint.x, static_cast<float>(y) * pixelsPerPoint.y};
}
}  // namespace

// Shift matters for Tab alone, since SDL reports the same key code with or without it. Unlisted
// keys give nullopt, which handle reports as no input.
std::optional<Key> SdlInput::keyOf(int keycode, bool shift) {
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_SPACE: return Key::Space;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_TAB: return shift ? Key::BackTab : Key::Tab;
        case SDLK_F2: return Key::F2;
        case SDLK_F3: return Key::F3;
        case SDLK_F4: return Key::F4;
        default: return std::nullopt;
    }
}

bool SdlInput::handle(const SDL_Event& event, const DisplayList& shown, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            return pointer_.press(toPixels(event.button.x, event.button.y, pixelsPerPoint), shown);
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            // SDL marks mouse events it makes from touches with this id, which is how a finger is
            // told from a mouse.
            return pointer_.release(toPixels(event.button.x, event.button.y, pixelsPerPoint), shown,
                                    event.button.which == SDL_TOUCH_MOUSEID);
        case SDL_MOUSEMOTION:
            return pointer_.move(toPixels(event.motion.x, event.motion.y, pixelsPerPoint), shown,
                                 event.motion.which == SDL_TOUCH_MOUSEID);
        case SDL_MOUSEWHEEL: {
            // The precise value keeps fractions of a notch, as touchpads send them. SDL negates it
            // for flipped scrolling, so it is turned back here.
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            return pointer_.wheel(toPixels(event.wheel.mouseX, event.wheel.mouseY, pixelsPerPoint), notches, shown);
        }
        case SDL_KEYDOWN: {
            const auto key = keyOf(event.key.keysym.sym, (event.key.keysym.mod & KMOD_SHIFT) != 0);
            return key && pointer_.key(*key, event.key.repeat != 0);
        }
        case SDL_TEXTINPUT:
            pointer_.text(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            // The highlight is cleared, yet false is returned because leaving the window is not
            // input.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointer_.pointerLeft();
            return false;
        default: return false;
    }
}

}  // namespace engine
