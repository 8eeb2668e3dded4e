#include "engine/render/DisplayList.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/ui/Button.h"

namespace engine {

namespace {

bool isButton(const Object& object) {
    const Button* button = object.getComponent<Button>();
    return button && button->enabled();
}

// The button the object is, or is a part of (its label, its icon).
const Object* buttonOf(const Object& object) {
    for (const Object* o = &object; o; o = o->parent())
        if (isButton(*o)) return o;
    return nullptr;
}

// How far a pixel is from a rectangle (0 inside it).
float distance(const PixelRect& rect, float x, float y) {
    const float dx = std::max({rect.x - x, 0.0f, x - rect.right()});
    const float dy = std::max({rect.y - y, 0.0f, y - rect.bottom()});
    return std::hypot(dx, dy);
}

}  // namespace

PixelRect DisplayList::reachOf(const Area& area) const {
    const Object* object = area.object.get();
    if (buttonReach_ <= 0.0f || !object || !isButton(*object)) return area.rect;
    PixelRect grown = area.rect;
    if (grown.w < buttonReach_) {
        grown.x -= (buttonReach_ - grown.w) / 2.0f;
        grown.w = buttonReach_;
    }
    if (grown.h < buttonReach_) {
        grown.y -= (buttonReach_ - grown.h) / 2.0f;
        grown.h = buttonReach_;
    }
    return grown;
}

Object* DisplayList::topmost(const std::vector<Area>& areas, float x, float y) {
    for (auto it = areas.rbegin(); it != areas.rend(); ++it) {
        Object* object = it->object.get();
        // Checked at each lookup, because an object can die or be deactivated after the list was
        // built.
        if (object && object->isLive() && object->activeInHierarchy() && it->rect.contains(x, y)) return object;
    }
    return nullptr;
}

Object* DisplayList::targetAt(float x, float y) const {
    Object* drawn = topmost(targets_, x, y);
    if (buttonReach_ <= 0.0f) return drawn;
    // What the pixel is drawn on, and the button that is or holds it.
    const PixelRect* drawnRect = nullptr;
    const PixelRect* ownerRect = nullptr;
    const Object* owner = drawn ? buttonOf(*drawn) : nullptr;
    for (const Area& area : targets_) {
        if (area.object.get() == drawn) drawnRect = &area.rect;
        if (owner && area.object.get() == owner) ownerRect = &area.rect;
    }
    // A button keeps the reach-sized square at its centre; only nearer its
    // edges does a smaller neighbour's reach take the pixel.
    if (owner && ownerRect) {
        const float side = buttonReach_;
        const PixelRect core{ownerRect->x + (ownerRect->w - side) / 2.0f, ownerRect->y + (ownerRect->h - side) / 2.0f,
                             side, side};
        if (core.intersect(*ownerRect).contains(x, y)) return drawn;
    }
    Object* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::infinity();
    bool drawnSeen = false;
    for (auto it = targets_.rbegin(); it != targets_.rend(); ++it) {
        Object* object = it->object.get();
        if (object == drawn) drawnSeen = true;
        if (!object || object == owner || !object->isLive() || !object->activeInHierarchy() || !isButton(*object)) continue;
        // What is drawn over the button and covers it (a dialog's shade)
        // keeps its pixels.
        if (drawnSeen && drawnRect && !owner && !drawnRect->intersect(it->rect).empty()) continue;
        if (drawnSeen && owner && ownerRect && !ownerRect->intersect(it->rect).empty()) continue;
        const float away = distance(it->rect, x, y);
        if (reachOf(*it).contains(x, y) && away < nearestDistance) {
            nearest = object;
            nearestDistance = away;
        }
    }
    return nearest ? nearest : drawn;
}

Object* DisplayList::scrollAreaAt(float x, float y) const { return topmost(scrollAreas_, x, y); }

}  // namespace engine
