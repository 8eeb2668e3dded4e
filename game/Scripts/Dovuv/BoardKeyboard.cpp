/*
 * Turns typed text and keys into presses of the board's own buttons. onUpdate queues each frame's
 * input in waiting_ and applies it in order, stopping while holding reports a pause. Text is
 * folded by foldTyped and then matched, character by character, against the button labels. As a
 * label may have several characters, lastUnit_, expected_ and fieldAfter_ remember the last press,
 * so that the next characters can complete that unit or exchange it for a longer one.
 */
#include "game/Scripts/Dovuv/BoardKeyboard.h"

#include "engine/core/Context.h"
#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/LettersGame.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

// The first UTF-8 character of a text that is not empty.
std::string firstCharacter(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte tells the length: 0xC3, which begins Ñ, gives 2.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::string(text.substr(0, length));
}

// The dictionary's codes for Ñ, Ç, ß and L·L: typed as themselves they are
// no letter, and folding must not turn them into one.
bool isDictionaryCode(std::string_view c) { return c == "*" || c == "+" || c == "?" || c == "-"; }

constexpr char32_t kLDot = U'\u0140';       // ŀ
constexpr char32_t kLDotUpper = U'\u013F';  // Ŀ

}  // namespace

// Prefers the longest unit that the typed text starts with, and otherwise takes the only unit that
// begins with its first character. With L and L·L on the board "L" picks L; with L·L alone it
// picks L·L; with QU and QA "Q" picks none. The length returned is in bytes.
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
    // Several units begin alike, so the character alone cannot tell which is meant.
    if (count != 1) begins.unit = -1;
    return begins;
}

std::string BoardKeyboard::foldTyped(std::string_view typed, std::string_view lang) {
    const LettersGame::Alphabet alphabet = LettersGame::alphabetOf(lang);
    std::string out;
    for (char32_t c : engine::Utf8::toCodePoints(typed)) {
        if (c == kLDot || c == kLDotUpper) {
            // The single character stands for an L with its dot; the second L comes from the next
            // key, so "ŀl" folds to "L·L".
            out += "L·";
            continue;
        }
        std::string one;
        engine::Utf8::encode(c, one);
        for (const std::string& plain : WordText::characters(WordText::spellAsTyped(one, alphabet)))
            out += isDictionaryCode(plain) ? plain : WordText::reclearText(WordText::clearText(plain));
    }
    return out;
}

void BoardKeyboard::onUpdate() {
    const engine::Input& input = engine::ctx().input();
    // Within a frame text is queued first, so letters that arrive together with Return still get
    // into the word being answered.
    if (!input.textThisFrame().empty()) waiting_.push_back({KeyEvent::Kind::Text, input.textThisFrame()});
    if (input.getKeyDown(engine::Key::Backspace)) waiting_.push_back({KeyEvent::Kind::Erase, ""});
    if (input.getKeyDown(engine::Key::Return)) waiting_.push_back({KeyEvent::Kind::Answer, ""});
    if (input.getKeyDown(engine::Key::Space)) waiting_.push_back({KeyEvent::Kind::Shuffle, ""});
    // An answer starts a pause: what follows it waits for the pause to end,
    // unless it ends the pause.
    while (!waiting_.empty()) {
        if (holding && holding()) {
            if (!endsTheHold(waiting_.front())) break;
            endHold();
            // If the pause goes on all the same, the event stays at the front of the queue for a
            // later frame.
            if (holding()) break;
        }
        const KeyEvent event = std::move(waiting_.front());
        waiting_.pop_front();
        apply(event);
    }
}

// Text ends a pause, and Return does so only while a word is waiting. Erase and shuffle wait it
// out, and so does everything when endHold is not set.
bool BoardKeyboard::endsTheHold(const KeyEvent& event) const {
    if (!endHold) return false;
    if (event.kind == KeyEvent::Kind::Text) return true;
    return event.kind == KeyEvent::Kind::Answer && wordWaiting && wordWaiting();
}

void BoardKeyboard::apply(const KeyEvent& event) {
    switch (event.kind) {
        case KeyEvent::Kind::Text: typeLetters(event.text); break;
        case KeyEvent::Kind::Erase:
            // What is typed next must start a unit of its own and not complete the one before the
            // erasure.
            forget();
            press(buttonEreseLetter.get());
            break;
        case KeyEvent::Kind::Answer:
            forget();
            press(buttonAnswer.get());
            break;
        case KeyEvent::Kind::Shuffle: press(buttonShuffle.get()); break;
    }
}

void BoardKeyboard::typeLetters(const std::string& text) {
    for (const std::string& c : WordText::characters(foldTyped(text, Idioma::getIdioma()))) {
        // Labels are read again for every letter: a key may shuffle them.
        std::vector<std::string> units;
        // A missing label still takes its place as an empty unit, so an index into units is also
        // the index of its button.
        for (const auto& label : letterLabels) units.push_back(label ? WordText::toUpper(label->text()) : "");
        typeCharacter(c, units);
    }
}

void BoardKeyboard::typeCharacter(const std::string& c, const std::vector<std::string>& units) {
    // The memory of the last press counts only while the word field reads as that press left it; a
    // letter clicked in between makes it void.
    if (lastUnit_ >= 0 && static_cast<std::size_t>(lastUnit_) < units.size() && fieldAsLeft()) {
        if (!expected_.empty()) {
            // These characters are already in the field. When "L" has pressed L·L, expected_ is
            // "·L": typing "·" leaves "L", typing "L" empties it, and no further button is
            // pressed.
            if (expected_.starts_with(c)) {
                expected_.erase(0, c.size());
                return;
            }
            // A doubled "l" for L·L, as typists without the middle dot write it.
            if (units[static_cast<std::size_t>(lastUnit_)] == "L·L" && expected_ == "·L" && c == "L") {
                expected_.clear();
                return;
            }
        }
        if (extendLastUnit(c, units)) return;
    }
    forget();
    const Match match = matchUnit(c, units);
    if (match.unit >= 0) pressUnit(match.unit, units, c.size());
}

// Exchanges the last unit for a longer one that the new character leads to. With L and L·L on the
// board, "L" presses L; a following "·" makes "L·", so L is erased and L·L pressed, with "L" still
// expected.
bool BoardKeyboard::extendLastUnit(const std::string& c, const std::vector<std::string>& units) {
    if (!expected_.empty()) return false;
    const std::string& last = units[static_cast<std::size_t>(lastUnit_)];
    const std::string joined = last + c;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (static_cast<int>(i) == lastUnit_ || units[i].size() <= last.size() || !units[i].starts_with(joined)) continue;
        // One press of the erase button for each character of the unit being replaced.
        for (std::size_t n = WordText::characters(last).size(); n > 0; --n) press(buttonEreseLetter.get());
        pressUnit(static_cast<int>(i), units, joined.size());
        return true;
    }
    return false;
}

void BoardKeyboard::pressUnit(int unit, const std::vector<std::string>& units, std::size_t typedBytes) {
    const auto index = static_cast<std::size_t>(unit);
    if (index >= letterButtons.size()) return;
    const std::string before = fieldText();
    press(letterButtons[index].get());
    // The field shows whether the press took effect. If not, nothing may be remembered, or the
    // next characters would be swallowed as the rest of a unit that was never entered.
    if (fieldText() == before) {
        forget();
        return;
    }
    lastUnit_ = unit;
    // The part of the unit not typed yet: QU pressed by "Q" leaves "U". The min keeps substr
    // within the unit, as a start past its end would throw.
    expected_ = units[index].substr(std::min(typedBytes, units[index].size()));
    fieldAfter_ = fieldText();
}

void BoardKeyboard::forget() {
    // With -1 typeCharacter skips completing and extending and matches the character afresh.
    lastUnit_ = -1;
    expected_.clear();
    fieldAfter_.clear();
}

bool BoardKeyboard::fieldAsLeft() const { return fieldText() == fieldAfter_; }

std::string BoardKeyboard::fieldText() const {
    const engine::Text* field = wordField.get();
    // Without a field the text is empty before and after a press, so pressUnit remembers no unit.
    return field ? field->text() : "";
}

// Goes through the button's own onClick, so a key does what a click does, and a hidden or disabled
// button ignores it.
void BoardKeyboard::press(engine::Button* button) {
    if (button && button->isActiveAndEnabled() && button->interactable()) button->onClick().invoke();
}
