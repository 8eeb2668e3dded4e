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
};
