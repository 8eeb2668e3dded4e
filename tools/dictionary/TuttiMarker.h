#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Scripts/LettersGame.h"

// Marks the words random levels are drawn from: words whose display form
// has exactly seven distinct letters, each a one-character unit of the
// alphabet, and whose board gives a level a person can finish with any of
// its letters as the required one (the board query returns kMinWords to
// kMaxWords words).
//
// A word is returned by the board query when it holds the required letter
// and only letters of the board. With each word reduced to the mask of its
// letters, the count for a board is a sum over the 128 subsets of the
// board's mask.
class TuttiMarker {
public:
    static constexpr int kMinWords = 20;
    static constexpr int kMaxWords = 120;

    // words: the whole dictionary, normalized and typable.
    TuttiMarker(LettersGame::Alphabet alphabet, const std::vector<std::string>& words);

    // The tutti flag of each word, in order.
    std::vector<bool> mark(const std::vector<std::string>& words) const;

    // How many words the board query returns for the board of mask `board`
    // with each of its letters required, in bit order.
    std::vector<int> levelSizes(std::uint32_t board) const;

    std::uint32_t maskOf(const std::string& normalized) const;

private:
    bool isCandidate(const std::string& normalized) const;
    bool isFinishable(std::uint32_t board) const;

    LettersGame::Alphabet alphabet_;
    mutable std::unordered_map<char32_t, int> bits_;
    std::unordered_map<std::uint32_t, int> wordsByMask_;
};
