#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The set of letters a normalized word is made of, as bits: bit i stands
// for the i-th character of the language's query letters (its query
// alphabet, then any other one-character unit such as the Catalan L·L).
// The dictionary stores it per word, so that the board query is an integer
// test: a word fits a board when its mask holds the required letter and
// nothing outside the board's mask. A character outside the language sets
// kForeign, which no board holds.
class WordMask {
public:
    static constexpr std::uint32_t kForeign = std::uint32_t{1} << 31;

    static std::uint32_t of(std::string_view normalized, std::string_view lang);
    // The same with the language's letters(), for many words.
    static std::uint32_t of(std::string_view normalized, std::u32string_view letters);
    // The one-character letters of the language, in bit order.
    static std::u32string letters(std::string_view lang);
};
