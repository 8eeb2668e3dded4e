/*
 * Puts what happens on screen into words and passes them to the speech service. Callers hand
 * finished texts to say(), which also feeds the listener, while onUpdate watches the open layers
 * and the keyboard focus and announces their changes to the voice alone. The text builders keep no
 * state; what was already named or focused is remembered in the component's weak references
 * between updates.
 */
#include "library/Scripts/SpokenMode.h"

#include <memory>

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/TextToSpeechTarno.h"

namespace {

constexpr const char* objectName = "SpokenMode";

// The first shown text of the tree in its order, its buttons left out.
std::string firstText(const engine::Object& object) {
    // A hidden object or a button ends the search for its whole subtree, so a caption inside a
    // button is not taken for a title.
    if (!object.activeSelf() || object.getComponent<engine::Button>()) return "";
    if (const auto* text = object.getComponent<engine::Text>(); text && text->enabled() && !text->text().empty()) {
        std::string shown = text->text();
        // A title broken over several lines is read as one phrase.
        std::replace(shown.begin(), shown.end(), '\n', ' ');
        return shown;
    }
    for (const auto& child : object.children())
        if (std::string shown = firstText(*child); !shown.empty()) return shown;
    return "";
}

}  // namespace

// A preference that was never set reads as 0, so the mode starts off.
bool SpokenMode::isOn() { return engine::prefs().getInt(key, 0) == 1; }

void SpokenMode::setOn(bool on) { engine::prefs().setInt(key, on ? 1 : 0); }

void SpokenMode::install(engine::World& world) {
    if (world.findPath(objectName)) return;
    auto root = std::make_unique<engine::Object>(objectName);
    root->addComponent<SpokenMode>();
    world.keepAlive(world.addRoot(std::move(root)));
}

void SpokenMode::say(const std::string& text) {
    if (text.empty()) return;
    // Comes before the mode is checked, because the listener gets the text even with the voice
    // off.
    if (listener_) listener_(text);
    if (isOn()) TextToSpeechTarno::instance().announce(text);
}

void SpokenMode::listen(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

std::string SpokenMode::describe(const engine::Object& control) {
    std::string text = engine::KeyboardFocus::labelOf(control);
    if (const auto* button = control.getComponent<engine::Button>(); button && !button->interactable())
        text += ", " + Idioma::getText("spoken_disabled");
    return text;
}

std::string SpokenMode::boardText(const std::vector<std::string>& letters) {
    if (letters.empty()) return "";
    std::string rest;
    // The separator goes before each letter but the first of the rest: H, O, B gives "H" and "O,
    // B".
    for (std::size_t i = 1; i < letters.size(); ++i) rest += (i > 1 ? ", " : "") + letters[i];
    return Idioma::getText("spoken_letters", {{"first", letters[0]}, {"rest", rest}});
}

std::string SpokenMode::acceptedText(const std::string& word, int points, int found, int total) {
    // The suffix picks the singular text: 1 point with a total of 0 asks for
    // "spoken_accepted_open_one", 6 points with a total of 29 for "spoken_accepted".
    const std::string one = points == 1 ? "_one" : "";
    if (total <= 0)
        return Idioma::getText("spoken_accepted_open" + one, {{"word", word}, {"points", std::to_string(points)}});
    return Idioma::getText("spoken_accepted" + one, {{"word", word},
                                                     {"points", std::to_string(points)},
                                                     {"found", std::to_string(found)},
                                                     {"total", std::to_string(total)}});
}

std::string SpokenMode::rejectedText(const std::string& word, const std::string& message) {
    return word.empty() ? message : word + ", " + message;
}

std::string SpokenMode::titleOf(const engine::Object& layer) {
    // A label that answers with an empty text falls through to the search for a shown one.
    if (const auto* label = layer.getComponent<engine::SpokenLabel>(); label && label->text)
        if (std::string text = label->text(); !text.empty()) return text;
    return firstText(layer);
}

void SpokenMode::onUpdate() {
    engine::World& world = engine::world();
    const std::vector<engine::Layer*> open = world.layers().open();
    engine::Layer* top = open.empty() ? nullptr : open.back();
    // Forgets the layers that are no longer open, so one that opens again later is named again.
    // Losing at least one counts as a closing.
    const bool closed = std::erase_if(announced_, [&open](const auto& l) {
                            return std::find(open.begin(), open.end(), l.get()) == open.end();
                        }) > 0;
    // A layer is named once, when it first comes on top: as it opens, or
    // once what opened over it at once closes.
    const bool opened =
        top && std::none_of(announced_.begin(), announced_.end(), [top](const auto& l) { return l.get() == top; });
    if (opened) announced_.emplace_back(top);
    engine::Object* focus = world.focus().focused(world);
    // Most updates end here, which keeps the same control from being announced over and over.
    if (!opened && !closed && focus == lastFocus_.get()) return;
    // What opened is named first, in the same breath as its control; named
    // before its controls showed, it is named again with the first of them.
    const bool named = opened || (top && focus && !lastFocus_.get() && untitled_.get() == top);
    untitled_ = opened && !focus ? top : nullptr;
    // Updated with the mode off too, so turning it on doesn't replay earlier changes.
    lastFocus_ = focus;
    std::string text = named ? titleOf(top->gameObject()) : "";
    if (focus)
        text += (text.empty() ? "" : ", ") + describe(*focus);
    else if (closed && !top)
        text = screenText(world);  // back on a screen that keeps the keys (the board)
    // Only the voice: a screen reader reads the focus and a dialog's name itself.
    if (isOn() && !text.empty()) TextToSpeechTarno::instance().announce(text);
}

std::string SpokenMode::screenText(const engine::World& world) {
    // The first active root with a label function decides, even if its text is empty.
    for (const engine::Object* root : world.roots())
        if (const auto* label = root->getComponent<engine::SpokenLabel>(); label && label->text && root->activeSelf())
            return label->text();
    return "";
}
