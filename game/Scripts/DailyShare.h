#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

// Share on the daily board: a short text of the result that gives no word
// away, sent through Util::share (the clipboard on the desktop, the
// platform's share sheet on a phone). The button shows only on the daily
// board; it sits on the button's object.
class DailyShare : public engine::Component {
public:
    static constexpr const char* reached = "■";
    static constexpr const char* ahead = "□";

    struct Result {
        std::string game;
        // The language's code, upper case ("EN"): shorter than any word.
        std::string language;
        std::string date;
        int rank = 0;
        int score = 0;
        int found = 0;
        int total = 0;
    };
    // Three lines: the game, the language and the date; the rank's name,
    // the score and found / total; a square per rank above the first,
    // filled once reached. A rank's name that holds a word of the board
    // (boardWords, in display form) gives its place instead ("4/10"): the
    // text tells no word but the game's own name.
    static std::string text(const Result& result, const std::vector<std::string>& boardWords);
    // The result of the puzzle of `date` in the current language.
    static Result resultOf(const std::string& date);
    // Whether a text holds one of the words as a whole word, in any case.
    static bool holdsAWord(const std::string& text, const std::vector<std::string>& words);

    void share();

protected:
    void onStart() override;
};
