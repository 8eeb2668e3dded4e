#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Object;

// Tab moves the keyboard focus forward, BackTab (Shift+Tab) back. The
// function keys are no text: a screen may give them a meaning of its own.
enum class Key { Escape, Backspace, Return, Space, Left, Right, Up, Down, Tab, BackTab, F2, F3, F4 };

// Input for one frame. Backends and scripts queue what happened; the world
// delivers it at the start of the next frame, and getKeyDown answers for
// the whole of that frame.
class Input {
public:
    enum class PointerKind { Down, Up, Click };
    struct PointerEvent {
        PointerKind kind;
        Ref<Object> target;
    };

    // Queued for the next frame.
    void pressKey(Key key) { queuedKeys_.insert(key); }
    void typeText(const std::string& utf8) { queuedText_ += utf8; }
    void pointer(PointerKind kind, Object& target);
    // Press and release over the same object: down, up and click.
    void tap(Object& target);
    void scroll(Object& target, float amount);

    // State of the current frame.
    bool getKeyDown(Key key) const { return keys_.count(key) != 0; }
    // Takes a key of this frame away from whoever reads it later (the
    // keyboard focus uses what it acts on).
    void useKey(Key key) { keys_.erase(key); }
    // Whether a pointer event came this frame and is not taken yet.
    bool hasPointerEvents() const { return !pointer_.empty(); }
    const std::string& textThisFrame() const { return text_; }

    // Frame loop: moves the queue into the current frame.
    void beginFrame();
    std::vector<PointerEvent> takePointerEvents();
    struct ScrollEvent {
        Ref<Object> target;
        float amount;
    };
    std::vector<ScrollEvent> takeScrollEvents();
    bool hasQueuedInput() const;

private:
    std::set<Key> queuedKeys_, keys_;
    std::string queuedText_, text_;
    std::vector<PointerEvent> queuedPointer_, pointer_;
    std::vector<ScrollEvent> queuedScroll_, scroll_;
};

// Components that react to the pointer implement these. An event goes to
// the first object, from the one under the pointer up to the root, that
// has an active handler of its kind.
class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void onPointerDown() = 0;
};
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void onPointerUp() = 0;
};
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void onPointerClick() = 0;
};
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void onScroll(float amount) = 0;
};

}  // namespace engine
