#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

// The hints of a board's words not found yet: how many start with each
// letter at each length, and how many start with each pair of letters.
// Letters are the board's units (a Catalan L·L or NY is one); lengths
// count letters as the found-words panel does (L·L is two). A word that is
// not made of the board's units is left out.
class HintGrid {
public:
    HintGrid(const std::vector<std::string>& wordsLeft, const std::vector<std::string>& board);

    // The first letters that start a word left, in alphabetical order.
    const std::vector<std::string>& letters() const { return letters_; }
    // The lengths of the words left, ascending.
    std::vector<int> lengths() const;
    int count(const std::string& letter, int length) const;
    // The words left that start with the letter, of any length.
    int countOf(const std::string& letter) const;
    int countAt(int length) const;
    int total() const { return total_; }
    // The points the words left are worth, and how many are pangrams.
    int points() const { return points_; }
    int pangrams() const { return pangrams_; }
    // The two-letter starts with their counts, in alphabetical order.
    const std::vector<std::pair<std::string, int>>& starts() const { return starts_; }

    // The panel text: a row of lengths, a row per first letter with its
    // counts ("-" for none) and its sum, a row of sums, then the two-letter
    // starts ("AB 2 · AC 1"). "" when no word is left.
    std::string text() const;

private:
    std::vector<std::string> letters_;
    std::map<std::pair<std::string, int>, int> counts_;
    std::vector<std::pair<std::string, int>> starts_;
    int total_ = 0;
    int points_ = 0;
    int pangrams_ = 0;
};
