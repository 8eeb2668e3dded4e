#pragma once

#include <deque>
#include <string>
#include <utility>

#include "engine/ui/ReaderMirror.h"

namespace engine {
class World;
}

// The page's screen-reader mirror: the topmost layer of the game as real
// controls beside the canvas (app/web/page/mirror.js draws them). After a
// frame the game hands the page the mirror's tree when it changed and what
// was said meanwhile; the page asks back for a control to be pressed or
// focused by its id, which the next frame does before it runs.
class PageMirror {
public:
    // Hears what the game says and lets the page call in.
    void install();
    // Does what the page asked since the last frame.
    void apply(engine::World& world);
    // Hands the page what changed.
    void publish(engine::World& world);

    // From the page: press or focus the control with that id.
    void ask(bool press, std::string id);

private:
    engine::ReaderMirror mirror_;
    std::deque<std::pair<bool, std::string>> asked_;
};
