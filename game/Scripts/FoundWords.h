#pragma once

#include <string>
#include <string_view>
#include <vector>

// A board's found words, as stored ("W1, W2"), split against the board's
// list: the list's words found, which count toward the counter, completion,
// the rank and the streak, and the bonus words, valid words outside the
// list, which only score. Words compare in their dictionary form, so a
// listed word typed with other accents or case is the listed word; a word
// found twice counts once.
struct FoundWords {
    // Found words of the list, each once, as first typed, in the order found.
    std::vector<std::string> listed;
    // Found words outside the list, each once, in the order found.
    std::vector<std::string> bonus;
    // The points of the listed words on the board.
    int listPoints = 0;

    // `upTo` stored words are read (all when negative): what was found
    // before a given moment.
    static FoundWords split(std::string_view stored, const std::vector<std::string>& list,
                            const std::vector<std::string>& board, int upTo = -1);
    // The stored words in order, trimmed, the empty ones left out.
    static std::vector<std::string> storedWords(std::string_view stored);
    // The list's words not found, in list order.
    static std::vector<std::string> left(std::string_view stored, const std::vector<std::string>& list);
};
