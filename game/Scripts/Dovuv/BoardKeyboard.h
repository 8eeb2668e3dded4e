#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The computer's keyboard on the board: the typed text and the keys press
// the board's own buttons, so a key does exactly what a tap on the
// matching button does, and only while that button can be pressed.
//
// - A typed character is first read as the board shows letters: accents
//   fold to the plain letter (á à ä â give A, ü gives U), while a letter
//   the language's alphabet has stays (Ñ in Spanish, Ç in Catalan, ß in
//   German). It then presses the letter key that shows it.
// - Letter units of several characters (Catalan "L·L", "NY"): a character
//   presses the one unit that begins with it ("L" on a board with L·L and
//   no L, "N" with NY and no N), and the rest of that unit, typed next, is
//   taken as part of it: "l·l", "ŀl" and a doubled "l" give one L·L. A
//   character that turns the unit just typed into the start of a longer
//   one replaces it: on a board with L and L·L, "l·" is L·L; with N and
//   NY, "ny" is NY. A character that no unit, or more than one unit,
//   begins with presses nothing.
// - Backspace erases one character, Return answers, Space shuffles.
// - While `holding` answers true (the pause after an answer), keys wait
//   in order and are applied when it ends, so nothing typed is lost. A
//   letter typed then ends the pause at once (`endHold`) and starts the
//   next word; so does Return while a tapped word waits (`wordWaiting`),
//   which it then answers.
class BoardKeyboard : public engine::Component {
public:
    std::vector<engine::Ref<engine::Button>> letterButtons;
    // The labels of letterButtons, read at every key: they follow shuffles.
    std::vector<engine::Ref<engine::Text>> letterLabels;
    engine::Ref<engine::Button> buttonAnswer;
    engine::Ref<engine::Button> buttonEreseLetter;
    engine::Ref<engine::Button> buttonShuffle;
    // The typed word: a unit is completed only while the field still ends
    // as the keyboard left it.
    engine::Ref<engine::Text> wordField;
    // Whether keys must wait; none: they never wait.
    std::function<bool()> holding;
    // Ends the pause now; none: keys wait for its end.
    std::function<void()> endHold;
    // Whether letters tapped during the pause wait for its end.
    std::function<bool()> wordWaiting;

    // What the start of `typed` (already in upper case) stands for: the
    // index of a board unit, or -1 for none, and how many bytes it takes.
    struct Match {
        int unit = -1;
        std::size_t length = 0;
    };
    static Match matchUnit(std::string_view typed, const std::vector<std::string>& units);

    // The typed text as the board shows letters, in the alphabet of the
    // language: upper case, accents folded, "ŀ" as "L·".
    static std::string foldTyped(std::string_view typed, std::string_view lang);

protected:
    void onUpdate() override;

private:
    struct KeyEvent {
        enum class Kind { Text, Erase, Answer, Shuffle } kind;
        std::string text;
    };
    void apply(const KeyEvent& event);
    bool endsTheHold(const KeyEvent& event) const;
    void typeLetters(const std::string& text);
    void typeCharacter(const std::string& c, const std::vector<std::string>& units);
    bool extendLastUnit(const std::string& c, const std::vector<std::string>& units);
    void pressUnit(int unit, const std::vector<std::string>& units, std::size_t typedBytes);
    void forget();
    bool fieldAsLeft() const;
    std::string fieldText() const;
    void press(engine::Button* button);

    std::deque<KeyEvent> waiting_;
    // The unit the keyboard pressed last, the part of it still expected, and
    // the field's text right after.
    int lastUnit_ = -1;
    std::string expected_;
    std::string fieldAfter_;
};
