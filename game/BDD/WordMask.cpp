/*
 * Turns a normalized word into a set of bits, each letter numbered by its position in the string
 * letters() returns.
 */
#include "game/BDD/WordMask.h"

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/LettersGame.h"

std::u32string WordMask::letters(std::string_view lang) {
    std::u32string letters = WordText::singleSymbols(LettersGame::getLletres(lang));
    for (char32_t c : WordText::singleSymbols(LettersGame::alphabetOf(lang))) {
        if (letters.find(c) == std::u32string::npos) letters += c;
    }
    return letters;
}

std::uint32_t WordMask::of(std::string_view normalized, std::string_view lang) { return of(normalized, letters(lang)); }

std::uint32_t WordMask::of(std::string_view normalized, std::u32string_view bits) {
    std::uint32_t mask = 0;
    for (char32_t c : engine::Utf8::toCodePoints(normalized)) {
        const std::size_t bit = bits.find(c);
        // A position of 31 or more also counts as foreign, because bit 31 is kForeign itself. With
        // the letters "AEI", "EA" gives 2 | 1 = 3.
        mask |= bit == std::u32string::npos || bit >= 31 ? kForeign : std::uint32_t{1} << bit;
    }
    return mask;
}
