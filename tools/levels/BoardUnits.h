#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/LettersGame.h"

// The letter units of one language's boards and how dictionary words are
// made of them. A set of units is a bit mask over the alphabet's positions,
// so a board is a mask of seven bits and a word fits a board when its mask
// lies inside the board's.
class BoardUnits {
public:
    using Mask = std::uint32_t;

    explicit BoardUnits(std::string_view lang);

    // The units a normalized dictionary word is made of, or none when some
    // part of it is no unit of the alphabet.
    std::optional<Mask> unitsOf(std::string_view normalized) const;

    std::size_t size() const { return alphabet_.size(); }
    // A unit as its button shows it ("L·L", "NY", "Ç").
    std::string_view shown(std::size_t unit) const { return alphabet_[unit]; }
    // The units of a mask in alphabet order.
    std::vector<std::size_t> unitsIn(Mask mask) const;

    static int count(Mask mask);
    static bool holds(Mask mask, std::size_t unit) { return (mask >> unit) & 1U; }
    static Mask bit(std::size_t unit) { return Mask{1} << unit; }

private:
    LettersGame::Alphabet alphabet_;
    // The normalized form of every unit with its position, longest first.
    std::vector<std::pair<std::u32string, std::size_t>> normalized_;
};
