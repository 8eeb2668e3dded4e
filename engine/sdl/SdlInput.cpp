#include "engine/sdl/SdlInput.h"

#include <SDL.h>

#include <cmath>

#include "engine/core/Context.h"

namespace engine {

namespace {
Vec2 toPixels(float x, float y, Vec2 pixelsPerPoint) { return {x * pixelsPerPoint.x, y * pixelsPerPoint.y}; }

Button* buttonAt(Object* object) {
    for (Object* o = object; o; o = o->parent())
        if (Button* b = o->getComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}
}  // namespace

bool SdlInput::handle(const SDL_Event& event, const DisplayList& shown, Vec2 pixelsPerPoint) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            return press(toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), pixelsPerPoint), shown);
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return false;
            const bool handled =
                release(toPixels(static_cast<float>(event.button.x), static_cast<float>(event.button.y), pixelsPerPoint), shown);
            // A finger that lifts leaves nothing under it.
            if (event.button.which == SDL_TOUCH_MOUSEID) pointerLeft();
            return handled;
        }
        case SDL_MOUSEMOTION:
            return move(toPixels(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y), pixelsPerPoint), shown,
                        event.motion.which == SDL_TOUCH_MOUSEID);
        case SDL_MOUSEWHEEL: {
            float notches = event.wheel.preciseY;
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            return wheel(toPixels(static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY), pixelsPerPoint),
                         notches, shown);
        }
        case SDL_KEYDOWN: return key(event.key.keysym.sym, event.key.repeat != 0);
        case SDL_TEXTINPUT:
            ctx().input().typeText(event.text.text);
            return true;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_LEAVE) pointerLeft();
            return false;
        default: return false;
    }
}

bool SdlInput::press(Vec2 at, const DisplayList& shown) {
    down_ = true;
    dragging_ = false;
    pressedAt_ = last_ = at;
    dragArea_ = shown.scrollAreaAt(at.x, at.y);
    pressed_ = shown.targetAt(at.x, at.y);
    hover(pressed_.get());
    if (Object* target = pressed_.get()) ctx().input().pointer(Input::PointerKind::Down, *target);
    return true;
}

bool SdlInput::release(Vec2 at, const DisplayList& shown) {
    if (!down_) return false;
    down_ = false;
    Object* pressed = pressed_.get();
    pressed_ = nullptr;
    if (dragging_ || !pressed) return true;
    Input& input = ctx().input();
    input.pointer(Input::PointerKind::Up, *pressed);
    if (shown.targetAt(at.x, at.y) == pressed) input.pointer(Input::PointerKind::Click, *pressed);
    return true;
}

bool SdlInput::move(Vec2 at, const DisplayList& shown, bool touch) {
    const float scale = shown.letterbox().scale();
    if (down_ && !dragging_ && dragArea_.get()) {
        const float dx = (at.x - pressedAt_.x) / scale;
        const float dy = (at.y - pressedAt_.y) / scale;
        if (std::hypot(dx, dy) >= dragThreshold) {
            dragging_ = true;
            // The press becomes a drag: what was pressed is let go, unclicked.
            if (Object* pressed = pressed_.get()) ctx().input().pointer(Input::PointerKind::Up, *pressed);
            pressed_ = nullptr;
            hover(nullptr);
        }
    }
    if (dragging_) {
        // The content follows the pointer from where it was pressed:
        // moving it up scrolls down.
        if (Object* area = dragArea_.get()) ctx().input().scroll(*area, (last_.y - at.y) / scale);
        last_ = at;
        return true;
    }
    if (!touch || down_) hover(shown.targetAt(at.x, at.y));
    return false;
}

bool SdlInput::wheel(Vec2 at, float notches, const DisplayList& shown) {
    Object* area = shown.scrollAreaAt(at.x, at.y);
    if (!area || notches == 0.0f) return false;
    // The wheel turned away from the user (positive) shows what is above.
    ctx().input().scroll(*area, -notches * wheelStep);
    return true;
}

bool SdlInput::key(int keycode, bool repeat) {
    Input& input = ctx().input();
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            if (!repeat) input.pressKey(Key::Escape);
            return !repeat;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!repeat) input.pressKey(Key::Return);
            return !repeat;
        case SDLK_SPACE:
            if (!repeat) input.pressKey(Key::Space);
            return !repeat;
        case SDLK_BACKSPACE: input.pressKey(Key::Backspace); return true;
        case SDLK_LEFT: input.pressKey(Key::Left); return true;
        case SDLK_RIGHT: input.pressKey(Key::Right); return true;
        case SDLK_UP: input.pressKey(Key::Up); return true;
        case SDLK_DOWN: input.pressKey(Key::Down); return true;
        default: return false;
    }
}

void SdlInput::hover(Object* target) {
    Button* button = buttonAt(target);
    Button* before = hovered_.get();
    if (button == before) return;
    if (before) before->setHighlighted(false);
    if (button) button->setHighlighted(true);
    hovered_ = button;
}

void SdlInput::pointerLeft() { hover(nullptr); }

}  // namespace engine
