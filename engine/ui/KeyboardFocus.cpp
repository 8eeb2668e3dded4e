#include "engine/ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Layer.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

bool shown(const Object& object) {
    if (!object.isLive() || !object.activeInHierarchy()) return false;
    for (const Object* o = &object; o; o = o->parent())
        if (o->isDestroyRequested()) return false;
    return true;
}

// The scroll area whose content holds the object, if any.
const ScrollRect* scrollAreaOf(const Object& object) {
    for (const Object* o = &object; o->parent(); o = o->parent())
        if (const auto* area = o->parent()->getComponent<ScrollRect>(); area && area->content() == o) return area;
    return nullptr;
}

struct Place {
    float top = 0.0f;   // the rectangle's top edge, y up
    float left = 0.0f;  // its left edge
};

Place placeOf(const Object& object) {
    const Vec3 at = object.worldPosition();
    const Vec3 scale = object.worldScale();
    const Vec2 size = object.shownSize();
    const float w = std::abs(size.x * scale.x), h = std::abs(size.y * scale.y);
    return {at.y + h / 2.0f, at.x - w / 2.0f};
}

// Where the object's centre is drawn: a scrolling list draws its content
// from the area's top edge, moved up by the offset, wherever the content's
// own position says.
Vec2 drawnCentre(const Object& object) {
    const Vec3 at = object.worldPosition();
    float y = at.y;
    for (const Object* o = &object; o->parent(); o = o->parent()) {
        const Object& area = *o->parent();
        const auto* scroll = area.getComponent<ScrollRect>();
        if (!scroll || scroll->content() != o) continue;
        const float unit = area.worldScale().y;
        const float top = area.worldPosition().y + area.shownSize().y * unit / 2.0f;
        const float drawn = top - o->shownSize().y * o->worldScale().y / 2.0f + scroll->offset() * unit;
        y += drawn - o->worldPosition().y;
    }
    return {at.x, y};
}

// Rows from the top (tops within a few units are one row), each from the
// left; a scrolling list keeps its entries together at its own place.
// Each object's places are found once, not at each comparison.
struct Placed {
    Object* object = nullptr;
    const ScrollRect* area = nullptr;
    Place own;
    Place ofArea;
};

bool readsBefore(const Placed& a, const Placed& b) {
    const Place& pa = a.area && a.area != b.area ? a.ofArea : a.own;
    const Place& pb = b.area && a.area != b.area ? b.ofArea : b.own;
    const long rowA = std::lround(-pa.top / 4.0f), rowB = std::lround(-pb.top / 4.0f);
    if (rowA != rowB) return rowA < rowB;
    return pa.left < pb.left;
}

// A control inside the control (a card's own buttons) is named by itself,
// not as a part of the card.
void collectTexts(const Object& object, std::string& out, bool inner = false) {
    if (!object.activeSelf() || (inner && object.getComponent<Button>())) return;
    if (const auto* text = object.getComponent<Text>(); text && text->enabled() && !text->text().empty()) {
        if (!out.empty()) out += ", ";
        out += text->text();
    }
    for (const auto& child : object.children()) collectTexts(*child, out, true);
}

}  // namespace

std::vector<Object*> KeyboardFocus::topRoots(const World& world) {
    if (Object* top = world.layers().topObject()) return {top};
    return world.roots();
}

std::vector<Object*> KeyboardFocus::controlsInTreeOrder(const World& world) {
    std::vector<Object*> out;
    for (Object* root : topRoots(world))
        for (Button* button : root->getComponentsInChildren<Button>())
            if (button->enabled() && shown(button->gameObject())) out.push_back(&button->gameObject());
    return out;
}

std::vector<Object*> KeyboardFocus::controls(const World& world) {
    std::vector<Object*> out = controlsInTreeOrder(world);
    sortInReadingOrder(out);
    return out;
}

void KeyboardFocus::sortInReadingOrder(std::vector<Object*>& objects) {
    std::vector<Placed> placed;
    placed.reserve(objects.size());
    for (Object* object : objects) {
        const ScrollRect* area = scrollAreaOf(*object);
        placed.push_back({object, area, placeOf(*object), area ? placeOf(area->gameObject()) : Place{}});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return readsBefore(a, b); });
    for (std::size_t i = 0; i < placed.size(); ++i) objects[i] = placed[i].object;
}

std::string KeyboardFocus::labelOf(const Object& control) {
    if (const auto* label = control.getComponent<SpokenLabel>(); label && label->text)
        if (std::string text = label->text(); !text.empty()) return text;
    std::string texts;
    collectTexts(control, texts);
    // A text broken over lines reads as one.
    std::replace(texts.begin(), texts.end(), '\n', ' ');
    return texts.empty() ? control.name() : texts;
}

void KeyboardFocus::follow(World& world) {
    if (world.sceneLoads() != screenLoads_) {
        screenLoads_ = world.sceneLoads();
        scopes_.clear();
    }
    const std::vector<Layer*> open = world.layers().open();
    std::erase_if(scopes_, [&open](const Scope& s) {
        return !s.screen && std::find(open.begin(), open.end(), s.layer.get()) == open.end();
    });
    if (scopes_.empty()) scopes_.push_back(Scope{true, nullptr, nullptr});
    Layer* top = world.layers().top();
    if (scopes_.back().layer.get() != top) scopes_.push_back(Scope{false, top, nullptr});
    // Until the player moves it, the focus waits on the start control, which
    // a screen may fill in after it opens.
    Scope& scope = scopes_.back();
    if (scope.moved || scope.focus.get()) return;
    const std::vector<Object*> all = controls(world);
    for (Object* control : all)
        if (control->getComponent<FocusStart>()) {
            scope.focus = control;
            return;
        }
    if (!scope.screen && !all.empty()) scope.focus = all.front();
}

bool KeyboardFocus::isShown(const Object& object) { return shown(object); }

void KeyboardFocus::focusOn(World& world, Object& control) {
    move(world, &control);
    ringShown_ = true;
}

Object* KeyboardFocus::focused(World& world) {
    follow(world);
    Object* focus = scopes_.back().focus.get();
    return focus && shown(*focus) ? focus : nullptr;
}

void KeyboardFocus::move(World& world, Object* to) {
    follow(world);
    scopes_.back().focus = to;
    scopes_.back().moved = true;
    if (to) scrollIntoView(*to);
    world.markChanged();
}

Object* KeyboardFocus::next(World& world, int step) {
    const std::vector<Object*> all = controls(world);
    if (all.empty()) return nullptr;
    const auto at = std::find(all.begin(), all.end(), focused(world));
    if (at == all.end()) return step > 0 ? all.front() : all.back();
    const auto count = static_cast<long>(all.size());
    const long index = ((at - all.begin()) + step + count) % count;
    return all[static_cast<std::size_t>(index)];
}

// The nearest control whose centre lies that way, the distance across the
// way counting twice.
Object* KeyboardFocus::toward(World& world, Key arrow) {
    Object* from = focused(world);
    if (!from) return next(world, 1);
    const Vec2 a = drawnCentre(*from);
    Object* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (Object* control : controls(world)) {
        if (control == from) continue;
        const Vec2 b = drawnCentre(*control);
        const float dx = b.x - a.x, dy = b.y - a.y;
        float along = 0.0f, across = 0.0f;
        switch (arrow) {
            case Key::Left: along = -dx, across = dy; break;
            case Key::Right: along = dx, across = dy; break;
            case Key::Up: along = dy, across = dx; break;
            default: along = -dy, across = dx; break;
        }
        if (along <= 0.5f) continue;
        const float cost = along + 2.0f * std::abs(across);
        if (cost < bestCost) {
            bestCost = cost;
            best = control;
        }
    }
    return best ? best : from;
}

void KeyboardFocus::scrollIntoView(Object& control) {
    const ScrollRect* constArea = scrollAreaOf(control);
    if (!constArea) return;
    auto& area = const_cast<ScrollRect&>(*constArea);
    const Object* content = area.content();
    const float unit = std::abs(area.gameObject().worldScale().y);
    if (unit <= 0.0f) return;
    const Place inside = placeOf(control);
    const Place whole = placeOf(*content);
    const float height = std::abs(control.shownSize().y * control.worldScale().y) / unit;
    const float fromTop = (whole.top - inside.top) / unit;
    const float visible = area.gameObject().shownSize().y;
    if (fromTop < area.offset())
        area.setOffset(fromTop);
    else if (fromTop + height > area.offset() + visible)
        area.setOffset(fromTop + height - visible);
}

const Object* KeyboardFocus::ringTarget() const {
    if (!ringShown_ || scopes_.empty()) return nullptr;
    const Object* focus = scopes_.back().focus.get();
    return focus && shown(*focus) ? focus : nullptr;
}

void KeyboardFocus::handle(World& world, Input& input, bool pointed) {
    if (pointed) {
        ringShown_ = false;
        for (Scope& scope : scopes_) scope.pointed = true;
    }
    // Typing goes to the screen: the focus leaves the control it was on.
    const std::string& typed = input.textThisFrame();
    if (typed.find_first_not_of(' ') != std::string::npos && focused(world)) {
        move(world, nullptr);
        ringShown_ = false;
    }
    auto use = [&](Key key) {
        if (!input.getKeyDown(key)) return false;
        input.useKey(key);
        return true;
    };
    // With nothing to go to (a card whose close button is still to come)
    // Tab moves nothing: the control that shows later takes the focus.
    for (const auto& [key, step] : {std::pair{Key::Tab, 1}, std::pair{Key::BackTab, -1}}) {
        if (!use(key)) continue;
        if (Object* to = next(world, step)) move(world, to);
        ringShown_ = true;
    }
    // The key first: while nothing is focused, asking for the focus looks
    // through the screen's controls for the one it starts on.
    for (Key arrow : {Key::Left, Key::Right, Key::Up, Key::Down}) {
        if (!input.getKeyDown(arrow) || !focused(world)) continue;
        input.useKey(arrow);
        move(world, toward(world, arrow));
        ringShown_ = true;
    }
    // Enter and Space press a control the player has seen focused (the
    // ring shows), the one a screen starts on, or the one a layer starts on
    // while no pointer came since it opened (a question that shows by
    // itself answers the first Enter); otherwise they stay the screen's.
    // Any of them, or the back key, shows the ring from now on.
    const bool seen = ringShown_;
    for (Key key : {Key::Return, Key::Space, Key::Escape})
        if (input.getKeyDown(key)) ringShown_ = true;
    Object* focus = focused(world);
    const Scope& scope = scopes_.back();
    const bool layerStart = !scope.screen && !scope.moved && !scope.pointed;
    if (!focus || !(seen || layerStart || focus->getComponent<FocusStart>())) return;
    const bool enter = use(Key::Return);
    const bool space = use(Key::Space);
    if (!enter && !space) return;
    if (auto* button = focus->getComponent<Button>()) {
        world.guarded(*button, [button] { button->onPointerClick(); });
        world.markChanged();
    }
}

}  // namespace engine
