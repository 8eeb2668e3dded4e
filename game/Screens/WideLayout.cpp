/*
 * Finds parts of a built screen by path, changes their place, scale or width, and returns them for
 * further changes. Apart from move and widen, the changes build on the present values, so a second
 * run of an arrangement would add to the first.
 */
#include "game/Screens/WideLayout.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/Context.h"

namespace WideLayout {

// The context is asked for just when there is one; without it the answer is false.
bool active() { return engine::hasContext() && engine::ctx().screen().isWide(); }

engine::Object& part(engine::Object& root, std::string_view path) {
    engine::Object* found = root.find(path);
    if (!found) throw std::logic_error("the wide arrangement of " + root.name() + " has no " + std::string(path));
    return *found;
}

engine::Object& move(engine::Object& root, std::string_view path, float x, float y) {
    engine::Object& object = part(root, path);
    object.transform().localPosition.x = x;
    object.transform().localPosition.y = y;
    return object;
}

engine::Object& shift(engine::Object& root, std::string_view path, float dx, float dy) {
    engine::Object& object = part(root, path);
    object.transform().localPosition.x += dx;
    object.transform().localPosition.y += dy;
    return object;
}

engine::Object& scale(engine::Object& root, std::string_view path, float factor) {
    engine::Object& object = part(root, path);
    object.transform().localScale.x *= factor;
    object.transform().localScale.y *= factor;
    return object;
}

// About x 100 with factor 1.5, a part at 140 goes to 160; one at 100 stays.
engine::Object& spreadAbout(engine::Object& root, std::string_view path, float x, float y, float factor) {
    engine::Object& object = part(root, path);
    engine::Vec3& at = object.transform().localPosition;
    at.x = x + (at.x - x) * factor;
    at.y = y + (at.y - y) * factor;
    return object;
}

engine::Object& scaleAbout(engine::Object& root, std::string_view path, float x, float y, float factor) {
    scale(root, path, factor);
    return spreadAbout(root, path, x, y, factor);
}

namespace {
// Goes down only through children within half a unit of the old width. A narrower child stops the
// descent, so what lies in it keeps its size.
void widenFrom(engine::Object& object, float from, float to) {
    for (const auto& child : object.children())
        if (std::abs(child->transform().size.x - from) < 0.5f) widenFrom(*child, from, to);
    object.transform().size.x = to;
}
}  // namespace

engine::Object& widen(engine::Object& root, std::string_view path, float width) {
    engine::Object& object = part(root, path);
    widenFrom(object, object.transform().size.x, width);
    return object;
}

}  // namespace WideLayout
