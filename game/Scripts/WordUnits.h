#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// A word in display form read as letter units (a board's or an alphabet's),
// the longest unit first, so that a Catalan L·L or NY is one unit.
class WordUnits {
public:
    // The positions in `units` of the word's units, in order; nullopt when
    // some part of the word is no unit.
    static std::optional<std::vector<std::size_t>> split(std::string_view word, std::span<const std::string_view> units);
    static std::optional<std::vector<std::size_t>> split(std::string_view word, const std::vector<std::string>& units);

    // The pangram test of a board: whether the word uses every unit of it.
    // Read unit by unit, the longest first (a character that is no unit is
    // passed over), a Catalan L·L is one unit, so SATEL·LIT on
    // S,A,T,E,L·L,I,O is no pangram: its middle dot is no seventh letter,
    // and it has no O.
    static bool usesEveryUnit(std::string_view word, const std::vector<std::string>& board);
};
