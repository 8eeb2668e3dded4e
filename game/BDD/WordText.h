#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// The text rules of dictionary words, on UTF-8 strings: the stored
// (normalized) form, the display form, case conversion and lengths.
// Lengths and characters follow UTF-16 code units, as the game counts them.
// Pure functions with no service behind them, so the dictionary builder
// shares them with the game. Code points come from engine::Utf8 and case
// from TextCase.
class WordText {
public:
    // Upper case, accents folded, ñ ç ß l·l coded as * + ? -.
    static std::string clearText(std::string_view word);
    // The normalized form turned back into what the player sees and types.
    static std::string reclearText(std::string_view word);

    // Simple one-to-one case mapping of each character ("ß" stays "ß").
    static std::string toUpper(std::string_view text);
    static std::string toLower(std::string_view text);
    // Removes leading and trailing white space.
    static std::string trim(std::string_view text);

    // Reads a word as a player of a board with the given alphabet types it:
    // a letter that no such board can show and that is an accented or joined
    // form of plain letters becomes those letters (ã → a, œ → oe, ñ → n where
    // the alphabet has no Ñ). Letters the alphabet can show stay as they are.
    static std::string spellAsTyped(std::string_view word, std::span<const std::string_view> alphabet);
    // The same with the alphabet given as its singleSymbols.
    static std::string spellAsTyped(std::string_view word, std::u32string_view symbols);

    // The characters of the normalized form of every unit of the alphabet
    // that normalizes to one character ("Ç" gives "+", "L·L" gives "-").
    static std::u32string singleSymbols(std::span<const std::string_view> alphabet);

    static std::size_t utf16Length(std::string_view text);
    static std::u16string toUtf16(std::string_view text);
    // Each character as its own string (a character outside the basic plane
    // stays whole).
    static std::vector<std::string> characters(std::string_view text);

    static bool isWhiteSpace(char32_t c);
};
