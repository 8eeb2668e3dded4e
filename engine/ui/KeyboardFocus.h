#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"

namespace engine {

class Button;
class Layer;
class LayerStack;
class Object;
class World;

// Marks the control a screen or a layer focuses first when it opens.
class FocusStart : public Component {};

// What a control is called when it is read out, where its shown texts do
// not say it (a picture button) or say too little.
// It is asked each time, so it follows the interface language.
class SpokenLabel : public Component {
public:
    std::function<std::string()> text;
};

// The keyboard focus of a world. Its controls are the shown buttons of the
// topmost open layer (or of the screen when none is open), in reading
// order: rows from the top, each row from the left. Tab and BackTab move
// through them, the arrows move to the nearest control that way, Enter
// and Space press the focused one once the ring shows (or when it is the
// control the screen starts on, or the one a layer starts on and no
// pointer came since it opened); what it acts on, it takes from the
// frame's keys. Typed text leaves the focus (the keys go back to the
// screen), and a pointer hides the ring until a key comes again.
//
// A screen starts without focus unless a control carries FocusStart; a
// layer starts on its FocusStart control or its first one, and when it
// closes the focus goes back to where it was below it.
class KeyboardFocus {
public:
    // Called by the world each frame, after the pointer (`pointed`: it
    // came this frame) and before the screen's own updates.
    void handle(World& world, Input& input, bool pointed);

    // The focused control, or none.
    Object* focused(World& world);
    // Moves the focus to a control of the topmost layer and shows the ring,
    // as a key would (a screen reader's focus moving in the page).
    void focusOn(World& world, Object& control);
    // Whether the ring is drawn around the focused control.
    bool ringShown() const { return ringShown_; }
    // The control the ring is drawn around, as of the last frame.
    const Object* ringTarget() const;

    // What the keyboard goes through: the object of the topmost open layer,
    // or the screen's roots when none is open.
    static std::vector<Object*> topRoots(const World& world);
    // The focusable controls of the topmost layer, in reading order.
    static std::vector<Object*> controls(const World& world);
    // The same in the order of the object tree.
    static std::vector<Object*> controlsInTreeOrder(const World& world);
    // The label a control is read out by: its SpokenLabel, else its shown
    // texts joined by ", " (those of the controls inside it left out), else
    // its name.
    static std::string labelOf(const Object& control);
    // Whether the object is shown: live, active and not being destroyed.
    static bool isShown(const Object& object);
    // Puts objects in reading order: rows from the top, each row from the
    // left, the entries of a scrolling list together at the list's place.
    static void sortInReadingOrder(std::vector<Object*>& objects);

private:
    struct Scope {
        bool screen = false;
        Ref<Layer> layer;
        Ref<Object> focus;
        bool moved = false;
        // A pointer came while it was open.
        bool pointed = false;
    };
    void follow(World& world);
    void move(World& world, Object* to);
    Object* next(World& world, int step);
    Object* toward(World& world, Key arrow);
    void scrollIntoView(Object& control);

    std::vector<Scope> scopes_;
    long screenLoads_ = -1;
    bool ringShown_ = false;
};

}  // namespace engine
