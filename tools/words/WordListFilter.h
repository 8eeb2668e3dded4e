#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/LettersGame.h"

// Decides which entries of a word list become dictionary words of one
// language, and in which normalized form.
//
// An entry stays when a player can type it on a board of the language:
// after the letters no board can show are spelled as plain letters
// (ã → a, œ → oe) and the word is normalized, it is made only of the
// alphabet's units and has three characters or more as the player types
// it. Entries with digits, apostrophes, spaces, hyphens or other signs are
// dropped, and so are proper names and abbreviations (a capital anywhere but
// at the start, or at the start outside German, whose nouns are
// capitalised).
class WordListFilter {
public:
    explicit WordListFilter(std::string lang);

    std::optional<std::string> accept(std::string_view entry) const;
    // The normalized form of a word as anyone spells it, with no rule on
    // capitals or signs: how an entry of another list (the offensive words)
    // is matched against the dictionary.
    std::optional<std::string> normalizeAny(std::string_view entry) const;

    // Whether a normalized word splits into normalized units of the alphabet.
    bool isTypable(std::string_view normalized) const;

private:
    bool capitalsAllowed(const std::u32string& word) const;

    std::string lang_;
    LettersGame::Alphabet alphabet_;
    std::u32string symbols_;
    // The alphabet's units in normalized form, longest first.
    std::vector<std::u32string> units_;
};
