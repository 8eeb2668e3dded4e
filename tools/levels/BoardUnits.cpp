/*
 * Splits normalized words into the letter units of a language's alphabet and records them as bits,
 * one per alphabet position. The constructor prepares the units' normalized forms, which unitsOf
 * then matches from left to right.
 */
#include "tools/levels/BoardUnits.h"

#include <algorithm>
#include <bit>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"

BoardUnits::BoardUnits(std::string_view lang) : alphabet_(LettersGame::alphabetOf(lang)) {
    for (std::size_t i = 0; i < alphabet_.size(); ++i) {
        normalized_.emplace_back(engine::Utf8::toCodePoints(WordText::clearText(alphabet_[i])), i);
    }
    // A unit that begins with another unit's letters must be tried before the shorter one, because
    // unitsOf takes the first match and never backtracks.
    std::stable_sort(normalized_.begin(), normalized_.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
}

std::optional<BoardUnits::Mask> BoardUnits::unitsOf(std::string_view normalized) const {
    const std::u32string word = engine::Utf8::toCodePoints(normalized);
    if (word.empty()) return std::nullopt;
    Mask mask = 0;
    for (std::size_t i = 0; i < word.size();) {
        auto unit = std::find_if(normalized_.begin(), normalized_.end(), [&](const auto& u) {
            // compare stops at the word's end, so a unit longer than what remains can't match.
            return word.compare(i, u.first.size(), u.first) == 0;
        });
        if (unit == normalized_.end()) return std::nullopt;
        // A repeated unit sets the same bit again, so the mask tells which units occur, not how
        // often.
        mask |= bit(unit->second);
        i += unit->first.size();
    }
    return mask;
}

std::vector<std::size_t> BoardUnits::unitsIn(Mask mask) const {
    std::vector<std::size_t> units;
    for (std::size_t i = 0; i < alphabet_.size(); ++i) {
        if (holds(mask, i)) units.push_back(i);
    }
    return units;
}

int BoardUnits::count(Mask mask) { return std::popcount(mask); }
