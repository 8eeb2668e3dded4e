/*
 * Describes what a world shows as a JSON tree for a screen reader, and carries the reader's
 * presses and focus moves back to the controls. tree() collects the shown objects, puts them in
 * reading order and has Reading turn them into items; take() compares the result with the last
 * tree handed out, so an unchanged one is not sent again. Controls travel as ids made by
 * identified(), which control() makes afresh to find the object behind an id.
 */
#include "engine/ui/ReaderMirror.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Layer.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// The objects a screen reader is given: the shown buttons, live texts,
// lists and other texts under the roots; what a button, a live text or a
// list holds is theirs.
void collect(Object& object, std::vector<Object*>& out) {
    if (!object.activeSelf() || !KeyboardFocus::isShown(object)) return;
    if (const auto* button = object.getComponent<Button>(); button && button->enabled()) {
        out.push_back(&object);
        return;
    }
    // The search stops here: a list's lines come from its groups(), and a group's children are
    // collected later, by item().
    if (object.getComponent<SpokenLive>() || object.getComponent<SpokenList>() || object.getComponent<SpokenGroup>()) {
        out.push_back(&object);
        return;
    }
    if (const auto* text = object.getComponent<Text>();
        text && text->enabled() && text->color().a > 0.0f && text->text().find_first_not_of(" \n") != std::string::npos)
        out.push_back(&object);
    for (const auto& child : object.children()) collect(*child, out);
}

// The controls keyboard focus goes through with their ids, in the order
// of the object tree (which tells apart controls of one path).
std::vector<std::pair<std::string, Object*>> identified(const World& world) {
    std::vector<std::pair<std::string, Object*>> out;
    std::map<std::string, int> taken;
    for (Object* control : KeyboardFocus::controlsInTreeOrder(world)) {
        std::string id = control->path();
        // The first control of a path keeps it bare: three at "a/b" become "a/b", "a/b#2" and
        // "a/b#3". Numbering by place on the screen instead would change ids whenever a control
        // moved.
        if (const int seen = ++taken[id]; seen > 1) id += "#" + std::to_string(seen);
        out.emplace_back(std::move(id), control);
    }
    return out;
}

std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string called(const std::function<std::string()>& label, const Object& object) {
    std::string text = label ? label() : "";
    return text.empty() ? object.name() : text;
}

// The items of the tree, each made once its object is known.
struct Reading {
    // ids and focused must be set before items() runs; title is filled by it.
    std::map<const Object*, std::string> ids;
    const Object* focused = nullptr;
    std::string title;

    Json item(Object& object) {
        if (const auto* button = object.getComponent<Button>()) {
            const auto id = ids.find(&object);
            // An object whose Button is not enabled can still be collected for its own text, but
            // has no id. The null makes items() leave it out.
            if (id == ids.end()) return nullptr;
            return {{"role", "button"},
                    {"id", id->second},
                    {"label", KeyboardFocus::labelOf(object)},
                    {"disabled", !button->interactable()},
                    {"focused", &object == focused}};
        }
        if (const auto* live = object.getComponent<SpokenLive>()) {
            const auto* text = object.getComponentInChildren<Text>(true);
            return {{"role", "live"},
                    {"id", object.path()},
                    {"label", called(live->label, object)},
                    {"text", text ? oneLine(text->text()) : ""}};
        }
        if (const auto* list = object.getComponent<SpokenList>()) {
            Json groups = Json::array();
            if (list->groups)
                for (const SpokenList::Group& group : list->groups())
                    groups.push_back({{"heading", group.heading}, {"items", group.items}});
            return {{"role", "list"}, {"id", object.path()}, {"label", called(list->label, object)}, {"groups", groups}};
        }
        if (const auto* group = object.getComponent<SpokenGroup>()) {
            // Starts from the children, since collect() on the object itself would give back this
            // group and recurse without end. They stay in tree order, not sorted by place.
            std::vector<Object*> inside;
            for (const auto& child : object.children()) collect(*child, inside);
            return {{"role", "group"}, {"id", object.path()}, {"label", called(group->label, object)},
                    {"items", items(inside)}};
        }
        const std::string line = oneLine(object.getComponent<Text>()->text());
        // The first plain text read becomes the title, one inside a group included; button labels
        // and live texts do not count.
        if (title.empty()) title = line;
        return {{"role", "text"}, {"text", line}};
    }

    Json items(const std::vector<Object*>& objects) {
        Json out = Json::array();
        for (Object* object : objects)
            if (Json made = item(*object); !made.is_null()) out.push_back(std::move(made));
        return out;
    }
};

}  // namespace

std::string ReaderMirror::tree(World& world) {
    Layer* top = world.layers().top();
    // The last test catches a layer that is gone when top_ already gives null, which would
    // otherwise equal the null top of a bare screen.
    if (world.sceneLoads() != loads_ || top != top_.get() || (top == nullptr) != onScreen_) {
        loads_ = world.sceneLoads();
        top_ = top;
        onScreen_ = top == nullptr;
        ++scope_;
    }
    std::vector<Object*> objects;
    for (Object* root : KeyboardFocus::topRoots(world)) collect(*root, objects);
    KeyboardFocus::sortInReadingOrder(objects);

    Reading reading;
    for (auto& [id, control] : identified(world)) reading.ids[control] = id;
    // Asking also brings the focus up to date, so a layer just opened shows its start control as
    // focused in this same tree.
    reading.focused = world.focus().focused(world);
    Json out = {{"scope", scope_}, {"kind", top ? "dialog" : "screen"}, {"items", reading.items(objects)}};
    if (top) out["title"] = reading.title.empty() ? top->gameObject().name() : reading.title;
    if (!language.empty()) out["lang"] = language;
    // Bytes that are not valid UTF-8 are replaced; by default dump() would throw on them.
    return out.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void ReaderMirror::said(std::string text) {
    if (!text.empty()) said_.push_back(std::move(text));
}

std::optional<std::string> ReaderMirror::take(World& world) {
    std::string now = tree(world);
    const bool changed = !taken_ || now != lastTree_;
    // Lines said are sent even when the tree stands still: "Saved" alone gives {"said":["Saved"]}.
    if (!changed && said_.empty()) return std::nullopt;
    std::string out = "{";
    if (changed) {
        // now is already JSON, so it goes in unquoted, and must be copied here before it is moved
        // away below.
        out += "\"tree\":" + now + ",";
        lastTree_ = std::move(now);
        taken_ = true;
    }
    out += "\"said\":" + Json(said_).dump(-1, ' ', false, Json::error_handler_t::replace) + "}";
    said_.clear();
    return out;
}

Object* ReaderMirror::control(World& world, std::string_view id) {
    // An id handed out earlier finds nothing once its control is hidden or a layer opens above it;
    // press() and focus() then return false.
    for (auto& [name, object] : identified(world))
        if (name == id) return object;
    return nullptr;
}

bool ReaderMirror::press(World& world, std::string_view id) {
    Object* object = control(world, id);
    auto* button = object ? object->getComponent<Button>() : nullptr;
    // A control that is not interactable is still listed, as disabled, and can take the focus, but
    // a press on it is refused.
    if (!button || !button->interactable()) return false;
    world.guarded(*button, [button] { button->onPointerClick(); });
    world.markChanged();
    return true;
}

bool ReaderMirror::focus(World& world, std::string_view id) {
    Object* object = control(world, id);
    if (!object) return false;
    // Counts as a move by the player: the ring shows and a scrolling list brings the control into
    // view.
    world.focus().focusOn(world, *object);
    return true;
}

}  // namespace engine
