#include "game/Scripts/Dovuv/BoardKeyboard.h"

#include "engine/core/Context.h"
#include "game/BDD/WordText.h"

namespace {

// The first UTF-8 character of a text that is not empty.
std::string firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::string(text.substr(0, length));
}

}  // namespace

BoardKeyboard::Match BoardKeyboard::matchUnit(std::string_view typed, const std::vector<std::string>& units) {
    if (typed.empty()) return {};
    Match whole;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const std::string& unit = units[i];
        if (!unit.empty() && typed.starts_with(unit) && unit.size() > whole.length)
            whole = {static_cast<int>(i), unit.size()};
    }
    if (whole.unit >= 0) return whole;
    const std::string first = firstCharacter(typed);
    Match begins{-1, first.size()};
    int count = 0;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i].starts_with(first)) {
            begins.unit = static_cast<int>(i);
            ++count;
        }
    }
    if (count != 1) begins.unit = -1;
    return begins;
}

void BoardKeyboard::onUpdate() {
    const engine::Input& input = engine::ctx().input();
    if (!input.textThisFrame().empty()) typeLetters(input.textThisFrame());
    if (input.getKeyDown(engine::Key::Backspace)) press(buttonEreseLetter.get());
    if (input.getKeyDown(engine::Key::Return)) press(buttonAnswer.get());
    if (input.getKeyDown(engine::Key::Space)) press(buttonShuffle.get());
}

void BoardKeyboard::typeLetters(const std::string& text) {
    const std::string typed = WordText::toUpper(text);
    std::size_t at = 0;
    while (at < typed.size()) {
        // Labels are read again for every letter: a key may shuffle them.
        std::vector<std::string> units;
        for (const auto& label : letterLabels) units.push_back(label ? WordText::toUpper(label->text()) : "");
        const Match match = matchUnit(std::string_view(typed).substr(at), units);
        if (match.unit >= 0 && static_cast<std::size_t>(match.unit) < letterButtons.size())
            press(letterButtons[static_cast<std::size_t>(match.unit)].get());
        at += match.length > 0 ? match.length : 1;
    }
}

void BoardKeyboard::press(engine::Button* button) {
    if (button && button->isActiveAndEnabled() && button->interactable()) button->onClick().invoke();
}
