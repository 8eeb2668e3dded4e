#pragma once

#include <optional>

#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/render/DisplayList.h"
#include "engine/render/PointerInput.h"

union SDL_Event;

namespace engine {

// Turns window events into the engine's input for the next frame, through
// PointerInput (which says what a press, a drag or the wheel does). A
// touch, which SDL also reports as a mouse, is a finger. Escape (and a
// device's back key) is the back key; Backspace, Enter, Space and the
// arrows are delivered as keys, typed text as text.
class SdlInput {
public:
    static constexpr float wheelStep = PointerInput::wheelStep;
    static constexpr float dragThreshold = PointerInput::dragThreshold;

    // Handles one event against what the last frame showed. The pointer's
    // position is in window points; pixelsPerPoint converts it to the
    // output's pixels. True when the event was input for the game.
    bool handle(const SDL_Event& event, const DisplayList& shown, Vec2 pixelsPerPoint);
    // The pointer left the window: nothing stays highlighted.
    void pointerLeft() { pointer_.pointerLeft(); }

    // The engine's key for an SDL key code, if the game reads it.
    static std::optional<Key> keyOf(int keycode, bool shift = false);

private:
    PointerInput pointer_;
};

}  // namespace engine
