#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

class Layer;
class Object;
class World;

// A text a screen reader follows as it changes (the word being typed),
// read with its label.
class SpokenLive : public Component {
public:
    std::function<std::string()> label;
};

// A text a screen reader reads as a list of headed groups (the words
// found, by length) rather than as the lines it shows.
class SpokenList : public Component {
public:
    struct Group {
        std::string heading;
        std::vector<std::string> items;
        friend bool operator==(const Group&, const Group&) = default;
    };
    std::function<std::string()> label;
    std::function<std::vector<Group>()> groups;
};

// Controls a screen reader keeps together in their own order (the
// board's letters, the required one first) at the group's place.
class SpokenGroup : public Component {
public:
    std::function<std::string()> label;
};

// What a screen reader is given of a world drawn as one picture: the
// topmost open layer (or the screen when none is open) as a small tree in
// JSON, with what the game said meanwhile, for a page to keep as real
// controls beside its canvas.
//
//   {"scope": N, "kind": "screen"|"dialog", "title": "...", "lang": "en", "items": [...]}
//
// The scope's number changes whenever another layer comes on top or
// another screen loads, so the page knows to move its focus in. Items, in
// reading order:
//   {"role": "button", "id": PATH, "label": "...", "disabled": bool, "focused": bool}
//   {"role": "text", "text": "..."}
//   {"role": "live", "id": PATH, "label": "...", "text": "..."}
//   {"role": "list", "id": PATH, "label": "...", "groups": [{"heading": "...", "items": ["..."]}]}
//   {"role": "group", "id": PATH, "label": "...", "items": [...]}
// A button's label is the one keyboard focus reads; its id is its path
// (with "#2", "#3" after a path that is already taken). A dialog's title
// is its first text; "lang" is the language the texts are in, when set.
class ReaderMirror {
public:
    // The language code of the texts ("en"), for the tree.
    std::string language;

    // The tree of the world as it is now.
    std::string tree(World& world);
    // Keeps a text the game said, for the next take().
    void said(std::string text);
    // {"tree": ..., "said": [...]} with the tree when it changed since the
    // last take and what was said since; nothing when neither.
    std::optional<std::string> take(World& world);

    // Presses the control of the top layer with that id as a tap on it
    // would; false when there is none or it cannot be pressed now.
    static bool press(World& world, std::string_view id);
    // Moves the keyboard focus to it; false when there is none.
    static bool focus(World& world, std::string_view id);

private:
    static Object* control(World& world, std::string_view id);

    std::string lastTree_;
    bool taken_ = false;
    std::vector<std::string> said_;
    Ref<Layer> top_;
    bool onScreen_ = true;
    long loads_ = -1;
    long scope_ = 0;
};

}  // namespace engine
