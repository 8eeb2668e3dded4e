#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The computer's keyboard on the board: each frame the typed text and the
// keys press the board's own buttons, so a key does exactly what a tap on
// the matching button does, and only while that button can be pressed.
//
// - A typed character presses the letter key that shows it, compared in
//   upper case. Letter units of several characters (Catalan "L·L", "NY"):
//   typed text that spells a whole unit presses that unit (the longest one
//   when several fit, so "L·L" is L·L and "L" is L on a board holding
//   both); otherwise a character presses the one unit that begins with it
//   ("L" on a board with L·L and no L, "N" with NY and no N). A character
//   that no unit, or more than one unit, begins with presses nothing.
// - Backspace erases one character, Return answers, Space shuffles.
class BoardKeyboard : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> letterButtons;
    // The labels of letterButtons, read at every key: they follow shuffles.
    std::vector<engine::Ref<engine::Text>> letterLabels;
    engine::Ref<engine::Button> buttonAnswer;
    engine::Ref<engine::Button> buttonEreseLetter;
    engine::Ref<engine::Button> buttonShuffle;

    // What the start of `typed` (already in upper case) stands for: the
    // index of a board unit, or -1 for none, and how many bytes it takes.
    struct Match {
        int unit = -1;
        std::size_t length = 0;
    };
    static Match matchUnit(std::string_view typed, const std::vector<std::string>& units);

protected:
    void onUpdate() override;

private:
    void typeLetters(const std::string& text);
    static void press(engine::Button* button);
};
