#pragma once

#include <string>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/DisplayList.h"
#include "engine/ui/Button.h"

namespace engine {

// Turns a front end's pointer, wheel and key events into the engine's
// input for the next frame, against what the last frame showed. Positions
// are in the output's pixels; each front end converts its own events.
//
// The pointer (a mouse or a finger) goes to the topmost object under it
// that takes pointer events: down on press, up on release to the object
// pressed, and a click when released over that same object. The button
// under a hovering mouse is highlighted; a finger highlights only while
// it is down. The wheel, and a drag that starts over a scrolling area,
// scroll that area; a drag is no click. A held key repeats only for
// Backspace and the arrows.
class PointerInput {
public:
    // Layout units a wheel notch scrolls.
    static constexpr float wheelStep = 120.0f;
    // Layout units the pointer moves while pressed before it drags.
    static constexpr float dragThreshold = 24.0f;

    // Each returns true when the event was input for the game.
    bool press(Vec2 at, const DisplayList& shown);
    // A finger that lifts leaves nothing highlighted.
    bool release(Vec2 at, const DisplayList& shown, bool touch);
    bool move(Vec2 at, const DisplayList& shown, bool touch);
    // Positive notches turn the wheel away from the user.
    bool wheel(Vec2 at, float notches, const DisplayList& shown);
    bool key(Key key, bool repeat);
    void text(const std::string& utf8);
    // The pointer left the output: nothing stays highlighted.
    void pointerLeft();
    // Whether a mouse hovers over a button (a front end shows a hand).
    bool overButton() const { return hovered_.get() != nullptr; }

private:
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
