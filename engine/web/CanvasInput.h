#pragma once

#include "engine/render/DisplayList.h"
#include "engine/render/PointerInput.h"

namespace engine {

// The page's input for the game: the canvas's pointer events (a mouse, a
// pen or one finger), its wheel, the page's keys and typed text, and the
// phone's back gesture, which is the back key. The page queues them as
// they come; each frame takes them into PointerInput against what the
// last frame showed.
//
// The back gesture: the page pushes a history entry of its own, and going
// back from it is the back key (the entry is pushed again). When the game
// quits, going back leaves the page.
class CanvasInput {
public:
    // Listens on the canvas and the window, once.
    static void install();
    // Handles what the page queued; true when some of it was input for
    // the game.
    bool pump(const DisplayList& shown);
    // The game has quit: the page goes back to where it came from.
    static void leave();

private:
    PointerInput pointer_;
    bool handShown_ = false;
};

}  // namespace engine
