#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/BDD/WordSpelling.h"

// The found-words panel of a puzzle whose day is over: its answers. Each
// length has its line, as on every board ("\n5 letters: ..."), the found
// words first and then the missed ones in brackets, each group in
// ascending order, and every pangram of the board marked with a star.
// The first line says what the brackets mean (`note`).
class PastAnswers {
public:
    inline static const std::string noteTag = "missed_words";
    inline static const std::string pangramMark = "★";

    // foundWords as stored ("W1, W2"); missed the words not found;
    // board the letters, to tell the pangrams; each word as `shown` shows
    // it (its spelling).
    static std::string panelText(std::string_view foundWords, const std::vector<std::string>& missed,
                                 const std::vector<std::string>& board, const std::string& lletres,
                                 const std::string& note, const WordSpelling::Shown& shown = WordSpelling::asStored);
};
