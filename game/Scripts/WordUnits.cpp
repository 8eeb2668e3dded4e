/*
 * Reads a word from left to right, taking the longest unit that fits at each place and moving on
 * by its bytes. A choice once made is kept, even when the rest then cannot be read. split() gives
 * up at the first place without a unit, while usesEveryUnit() steps over it.
 */
#include "game/Scripts/WordUnits.h"

#include <set>

#include "game/BDD/WordText.h"

std::optional<std::vector<std::size_t>> WordUnits::split(std::string_view word, std::span<const std::string_view> units) {
    std::vector<std::size_t> read;
    std::size_t at = 0;
    while (at < word.size()) {
        std::size_t best = units.size();
        for (std::size_t i = 0; i < units.size(); ++i) {
            const std::string_view u = units[i];
            // An empty unit would match everywhere and never advance the loop. Of equal units the
            // first position wins.
            if (!u.empty() && word.substr(at).starts_with(u) && (best == units.size() || u.size() > units[best].size()))
                best = i;
        }
        if (best == units.size()) return std::nullopt;
        read.push_back(best);
        at += units[best].size();
    }
    return read;
}

std::optional<std::vector<std::size_t>> WordUnits::split(std::string_view word, const std::vector<std::string>& units) {
    const std::vector<std::string_view> views(units.begin(), units.end());
    return split(word, std::span<const std::string_view>(views));
}

bool WordUnits::usesEveryUnit(std::string_view word, const std::vector<std::string>& board) {
    std::set<std::size_t> used;
    std::size_t at = 0;
    while (at < word.size()) {
        std::size_t unit = board.size();
        for (std::size_t i = 0; i < board.size(); ++i) {
            const std::string& u = board[i];
            if (!u.empty() && word.substr(at).starts_with(u) && (unit == board.size() || u.size() > board[unit].size()))
                unit = i;
        }
        if (unit == board.size()) {
            // Four bytes hold any UTF-8 character, so the whole rest need not be split.
            at += WordText::characters(word.substr(at, 4)).front().size();
            continue;
        }
        used.insert(unit);
        at += board[unit].size();
    }
    return used.size() == board.size();
}
