#pragma once

#include <string>
#include <vector>

// One board of the daily puzzle: its seven letter units, the required one
// first, and the known words that complete it, in display form.
struct DailyBoard {
    std::vector<std::string> letters;
    std::vector<std::string> words;

    bool empty() const { return letters.empty(); }
    // The sum of the points of every word: the score of a finished board.
    int maxScore() const;
    friend bool operator==(const DailyBoard&, const DailyBoard&) = default;
};
