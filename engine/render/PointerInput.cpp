/*
 * Turns pointer positions into object events by asking the shown display list what lies under
 * them. A press records the target, the scroll area and the point; later moves are measured
 * against that record, and either the release sends Up and perhaps Click, or a drag has already
 * sent the Up. Highlighting runs separately through one hovered button, which hover() alone
 * changes.
 */
#include "engine/render/PointerInput.h"

#include <cmath>

#include "engine/core/Context.h"

namespace engine {

namespace {
Button* buttonAt(Object* object) {
    // A label or icon inside a button counts as the button. A disabled button is passed over, and
    // the search goes on to its ancestors.
    for (Object* o = object; o; o = o->parent())
        if (Button* b = o->getComponent<Button>(); b && b->enabled()) return b;
    return nullptr;
}
}  // namespace

bool PointerInput::press(Vec2 at, const DisplayList& shown) {
    down_ = true;
    dragging_ = false;
    pressedAt_ = last_ = at;
    dragArea_ = shown.scrollAreaAt(at.x, at.y);
    pressed_ = shown.targetAt(at.x, at.y);
    hover(pressed_.get());
    if (Object* target = pressed_.get()) ctx().input().pointer(Input::PointerKind::Down, *target);
    return true;
}

bool PointerInput::release(Vec2 at, const DisplayList& shown, bool touch) {
    // A release without a press sends no event, but a lifted finger still clears the highlight.
    if (!down_) {
        if (touch) pointerLeft();
        return false;
    }
    down_ = false;
    Object* pressed = pressed_.get();
    pressed_ = nullptr;
    if (!dragging_ && pressed) {
        Input& input = ctx().input();
        input.pointer(Input::PointerKind::Up, *pressed);
        // The target is looked up again at the release point, so sliding off the pressed object
        // gives Up without Click.
        if (shown.targetAt(at.x, at.y) == pressed) input.pointer(Input::PointerKind::Click, *pressed);
    }
    if (touch) pointerLeft();
    return true;
}

bool PointerInput::move(Vec2 at, const DisplayList& shown, bool touch) {
    const float scale = shown.letterbox().scale();
    // Without a scroll area under the press there is no drag, so the press can still click however
    // far it wanders.
    if (down_ && !dragging_ && dragArea_.get()) {
        const float dx = (at.x - pressedAt_.x) / scale;
        const float dy = (at.y - pressedAt_.y) / scale;
        // Distance is taken from the press point in layout units: at scale 0.5, the threshold of
        // 24 is reached after 12 pixels. last_ still holds the press point here, so the first
        // scroll includes this distance.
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
        // Offsets are in the area's own units: a scaled area scrolls less.
        if (Object* area = dragArea_.get()) {
            // At scale 0.5, moving up 30 pixels scrolls 60 units in an unscaled area and 30 in one
            // scaled by 2. The sign of a flipped area is dropped, and a zero scale counts as 1 to
            // avoid dividing by zero.
            const float own = std::abs(area->worldScale().y);
            ctx().input().scroll(*area, (last_.y - at.y) / (scale * (own > 0.0f ? own : 1.0f)));
        }
        last_ = at;
        return true;
    }
    if (!touch || down_) hover(shown.targetAt(at.x, at.y));
    return false;
}

bool PointerInput::wheel(Vec2 at, float notches, const DisplayList& shown) {
    Object* area = shown.scrollAreaAt(at.x, at.y);
    if (!area || notches == 0.0f) return false;
    // The wheel turned away from the user (positive) shows what is above.
    ctx().input().scroll(*area, -notches * wheelStep);
    return true;
}

bool PointerInput::key(Key key, bool repeat) {
    // There is no default case, so a key not listed here would be passed on, repeats included.
    switch (key) {
        case Key::Escape:
        case Key::Return:
        case Key::Space:
        case Key::Tab:
        case Key::BackTab:
        case Key::F2:
        case Key::F3:
        case Key::F4:
            if (repeat) return false;
            break;
        case Key::Backspace:
        case Key::Left:
        case Key::Right:
        case Key::Up:
        case Key::Down: break;
    }
    ctx().input().pressKey(key);
    return true;
}

void PointerInput::text(const std::string& utf8) { ctx().input().typeText(utf8); }

void PointerInput::hover(Object* target) {
    Button* button = buttonAt(target);
    Button* before = hovered_.get();
    // Staying on the same button sets no highlight again, even when the object under the pointer
    // changes within it.
    if (button == before) return;
    if (before) before->setHighlighted(false);
    if (button) button->setHighlighted(true);
    hovered_ = button;
}

void PointerInput::pointerLeft() { hover(nullptr); }

}  // namespace engine
