#include "library/Scripts/SpokenMode.h"

#include <memory>

#include "engine/core/Context.h"
#include "engine/core/World.h"
#include "engine/text/TextEdits.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyboardFocus.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/TextToSpeechTarno.h"

namespace {

constexpr const char* objectName = "SpokenMode";

std::string filled(const std::string& tag, std::initializer_list<std::pair<std::string, std::string>> values) {
    std::string text = Idioma::getText(tag);
    for (const auto& [name, value] : values) engine::replaceAll(text, "{" + name + "}", value);
    return text;
}

}  // namespace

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
    for (std::size_t i = 1; i < letters.size(); ++i) rest += (i > 1 ? ", " : "") + letters[i];
    return filled("spoken_letters", {{"first", letters[0]}, {"rest", rest}});
}

std::string SpokenMode::acceptedText(const std::string& word, int points, int found, int total) {
    const std::string one = points == 1 ? "_one" : "";
    if (total <= 0) return filled("spoken_accepted_open" + one, {{"word", word}, {"points", std::to_string(points)}});
    return filled("spoken_accepted" + one, {{"word", word},
                                      {"points", std::to_string(points)},
                                      {"found", std::to_string(found)},
                                      {"total", std::to_string(total)}});
}

std::string SpokenMode::rejectedText(const std::string& word, const std::string& message) {
    return word.empty() ? message : word + ", " + message;
}

void SpokenMode::onUpdate() {
    engine::World& world = engine::world();
    engine::Object* focus = world.focus().focused(world);
    if (focus == lastFocus_.get()) return;
    lastFocus_ = focus;
    if (focus && isOn()) TextToSpeechTarno::instance().announce(describe(*focus));
}
