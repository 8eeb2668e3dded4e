#pragma once

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"

union SDL_Event;

namespace engine {

// Turns window events into the engine's input for the next frame.
//
// The pointer (a mouse, or a touch, which SDL also reports as a mouse)
// goes to the topmost object under it that takes pointer events: down on
// press, up on release to the object pressed, and a click when released
// over that same object. The button under a hovering pointer is
// highlighted. The wheel, and a drag that starts over a scrolling area,
// scroll that area; a drag is no click. Escape (and a device's back key)
// is the back key; Backspace, Enter, Space and the arrows are delivered as
// keys, typed text as text.
class SdlInput {
public:
    // Layout units a wheel notch scrolls.
    static constexpr float wheelStep = 120.0f;
    // Layout units the pointer moves while pressed before it drags.
    static constexpr float dragThreshold = 24.0f;

    // Handles one event against what the last frame showed. The pointer's
    // position is in window points; pixelsPerPoint converts it to the
    // output's pixels. True when the event was input for the game.
    bool handle(const SDL_Event& event, const DisplayList& shown, Vec2 pixelsPerPoint);
    // The pointer left the window: nothing stays highlighted.
    void pointerLeft();

private:
    bool press(Vec2 at, const DisplayList& shown);
    bool release(Vec2 at, const DisplayList& shown);
    bool move(Vec2 at, const DisplayList& shown, bool touch);
    bool wheel(Vec2 at, float notches, const DisplayList& shown);
    bool key(int keycode, bool repeat);
    void hover(Object* target);

    Ref<Object> pressed_;
    Ref<Object> dragArea_;
    bool down_ = false;
    bool dragging_ = false;
    Vec2 pressedAt_;
    Vec2 last_;
    Ref<Button> hovered_;
};

}  // namespace engine
