/*
 * Turns a language's known words into an ordered list of game levels. The constructor gives each
 * usable word a unit mask and a cost that grows with its rank; candidates() tries each seven-unit
 * mask with each of its units as the required one, scores and sorts the results, and select()
 * takes a spread-out subset that toLevel() turns into text. Candidates point into entries_, and
 * select() returns pointers into the sorted list, so both must stay unchanged while pick() runs.
 * Ties in the sorts are broken by text or key, which keeps the outcome repeatable.
 */
#include "tools/levels/LevelPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/WordUnits.h"

namespace {

// Share of the levels that may have the same required letter.
constexpr double kRequiredShare = 0.12;
// Catalan boards with L·L or with NY taken first, so that some levels have
// each of the two-character units.
constexpr std::size_t kFeaturedBoards = 3;
// Added to the base-2 logarithm of the rank plus two: at rank 6 a base word costs log2(8) = 3,
// another form 3.5.
constexpr double kInflectionPenalty = 0.5;
constexpr double kTruncatedPenalty = 1.0;

// FNV-1a over the bytes gives the same value on every platform, which std::hash does not promise;
// boardLetters() relies on that for a stable letter order.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261U;
    for (char c : text) {
        // Without the cast a byte such as 0xC3 would be sign-extended to 0xFFFFFFC3 where char is
        // signed, and the hash would differ between platforms.
        hash ^= static_cast<unsigned char>(c);
        hash *= 16777619U;
    }
    return hash;
}

bool byLengthThenText(const std::string& a, const std::string& b) {
    const std::size_t la = WordText::utf16Length(a);
    const std::size_t lb = WordText::utf16Length(b);
    return la != lb ? la < lb : a < b;
}

}  // namespace

LevelPicker::LevelPicker(const std::string& lang, const KnownWords& known, Settings settings)
    : lang_(lang), units_(lang), settings_(settings) {
    for (const auto& [normalized, word] : known.words()) {
        const auto mask = units_.unitsOf(normalized);
        if (!mask) continue;
        Entry entry;
        entry.shown = WordText::reclearText(normalized);
        entry.units = *mask;
        entry.cost = std::log2(word.rank + 2) + (word.base ? 0 : kInflectionPenalty);
        entries_.push_back(std::move(entry));
    }
    // addCandidates() walks the entries in this order, so its word lists start with the cheapest
    // words and can simply be cut at the end.
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return a.cost != b.cost ? a.cost < b.cost : a.shown < b.shown;
    });
}

// Expects at least one letter, as at(0) throws on an empty list. Each UTF-16 unit is widened to
// one code point, so the letters must lie in the Basic Multilingual Plane. For q, c, a, b the key
// is "qabc".
std::string LevelPicker::canonicalKey(const std::vector<std::string>& letters) {
    std::string rest;
    for (std::size_t i = 1; i < letters.size(); ++i) rest += letters[i];
    std::u16string sorted = WordText::toUtf16(rest);
    std::stable_sort(sorted.begin(), sorted.end());
    return letters.at(0) + engine::Utf8::fromCodePoints(std::u32string(sorted.begin(), sorted.end()));
}

std::vector<BoardUnits::Mask> LevelPicker::seedBoards() const {
    // The set drops the repeats that arise when several words use the same seven units.
    std::set<BoardUnits::Mask> boards;
    // A board's pangram uses its seven units, so every board is the units
    // of a word of seven.
    for (const Entry& entry : entries_) {
        if (BoardUnits::count(entry.units) == 7) boards.insert(entry.units);
    }
    return {boards.begin(), boards.end()};
}

void LevelPicker::addCandidates(BoardUnits::Mask board, std::vector<Candidate>& out) const {
    std::vector<const Entry*> fitting;
    for (const Entry& entry : entries_) {
        // A word fits when it has no unit outside the board; it need not use all of them.
        if ((entry.units & ~board) == 0) fitting.push_back(&entry);
    }
    for (std::size_t required : units_.unitsIn(board)) {
        Candidate candidate{board, required, {}, 0, {}};
        for (const Entry* entry : fitting) {
            if (BoardUnits::holds(entry->units, required)) candidate.words.push_back(entry);
        }
        const std::vector<std::string> letters = boardLetters(board, required);
        // The test works on the shown text and the board's letters instead of the masks, so it
        // agrees with what the game accepts as a pangram.
        auto pangram = std::find_if(candidate.words.begin(), candidate.words.end(),
                                    [&](const Entry* e) { return WordUnits::usesEveryUnit(e->shown, letters); });
        if (candidate.words.size() < settings_.minWords || pangram == candidate.words.end()) continue;
        const bool truncated = candidate.words.size() > settings_.maxWords;
        // Only the cheapest maxWords words stay. If the first pangram stands behind them, say at
        // index 63 with a limit of 50, it takes the last kept place, index 49, so the level still
        // has one.
        if (truncated) {
            const Entry* firstPangram = *pangram;
            candidate.words.resize(settings_.maxWords);
            if (pangram - candidate.words.begin() >= static_cast<std::ptrdiff_t>(settings_.maxWords)) {
                candidate.words.back() = firstPangram;
            }
        }
        double cost = 0;
        for (const Entry* entry : candidate.words) cost += entry->cost;
        // Lower is better. Fifty kept words costing 200 in total give 4, and 5 if the list was
        // cut, so an uncut board with a mean of 4.5 goes first.
        candidate.quality = cost / static_cast<double>(candidate.words.size()) + (truncated ? kTruncatedPenalty : 0);
        candidate.key = canonicalKey(letters);
        out.push_back(std::move(candidate));
    }
}

std::vector<LevelPicker::Candidate> LevelPicker::candidates() const {
    std::vector<Candidate> all;
    for (BoardUnits::Mask board : seedBoards()) addCandidates(board, all);
    std::sort(all.begin(), all.end(), [](const Candidate& a, const Candidate& b) {
        return a.quality != b.quality ? a.quality < b.quality : a.key < b.key;
    });
    return all;
}

// Takes the best candidates under the spreading rules, loosening them step
// by step when the language has too few boards for the strict ones.
std::vector<const LevelPicker::Candidate*> LevelPicker::select(const std::vector<Candidate>& sorted) const {
    // Rounded up and at least one: 30 levels give 3.6, so four may share a required letter.
    const std::size_t strictCap =
        std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(kRequiredShare * static_cast<double>(settings_.levels))));
    // Each step is the most units two boards may share, then the cap per required letter. Two
    // different boards of seven share at most six, so from the second step on only the same board
    // is barred; the last cap equals the level count and no longer binds.
    const std::vector<std::pair<int, std::size_t>> steps{
        {5, strictCap}, {6, strictCap}, {6, 2 * strictCap}, {6, settings_.levels}};
    std::vector<std::size_t> featured;
    if (lang_ == "ca") {
        for (std::size_t unit = 0; unit < units_.size(); ++unit) {
            if (WordText::utf16Length(units_.shown(unit)) > 1) featured.push_back(unit);
        }
    }
    for (const auto& step : steps) {
        // Plain names, as lambdas may not capture structured bindings.
        const auto maxShared = step.first;
        const auto cap = step.second;
        // Each step starts afresh, so picks made under stricter rules do not carry over.
        std::vector<const Candidate*> picked;
        std::map<std::size_t, std::size_t> perRequired;
        auto accept = [&](const Candidate& c) {
            if (picked.size() >= settings_.levels || perRequired[c.required] >= cap) return false;
            for (const Candidate* p : picked) {
                if (p->board == c.board || BoardUnits::count(p->board & c.board) > maxShared) return false;
            }
            picked.push_back(&c);
            ++perRequired[c.required];
            return true;
        };
        // The featured units choose first, while the caps still have room. The general pass may
        // meet the same candidates again, but accept() refuses a board already picked.
        for (std::size_t unit : featured) {
            std::size_t taken = 0;
            for (const Candidate& c : sorted) {
                // accept() stands last because it records the pick when it succeeds.
                if (taken < kFeaturedBoards && BoardUnits::holds(c.board, unit) && accept(c)) ++taken;
            }
        }
        for (const Candidate& c : sorted) accept(c);
        if (picked.size() >= settings_.levels) return picked;
    }
    throw std::runtime_error(lang_ + ": the known words fill fewer than " + std::to_string(settings_.levels) +
                             " levels");
}

std::vector<std::string> LevelPicker::boardLetters(BoardUnits::Mask board, std::size_t required) const {
    std::vector<std::string> others;
    for (std::size_t unit : units_.unitsIn(board)) {
        if (unit != required) others.emplace_back(units_.shown(unit));
    }
    std::vector<std::string> sortedOthers = others;
    std::sort(sortedOthers.begin(), sortedOthers.end());
    // The seed lists the required unit and then the others in byte order, so it depends on the
    // board and its required unit alone.
    std::string seed(units_.shown(required));
    for (const std::string& unit : sortedOthers) seed += "," + unit;
    // A fixed order that looks shuffled: by a hash of the board and the unit.
    std::sort(others.begin(), others.end(), [&](const std::string& a, const std::string& b) {
        const std::uint32_t ha = fnv1a(seed + "|" + a);
        const std::uint32_t hb = fnv1a(seed + "|" + b);
        return ha != hb ? ha < hb : a < b;
    });
    std::vector<std::string> letters{std::string(units_.shown(required))};
    letters.insert(letters.end(), others.begin(), others.end());
    return letters;
}

LevelPicker::Level LevelPicker::toLevel(const Candidate& candidate) const {
    Level level;
    level.letters = boardLetters(candidate.board, candidate.required);
    double cost = 0;
    for (const Entry* entry : candidate.words) {
        level.words.push_back(entry->shown);
        cost += entry->cost;
    }
    std::sort(level.words.begin(), level.words.end(), byLengthThenText);
    const double count = static_cast<double>(level.words.size());
    // The mean cost plus one point for every 25 words: 50 words with a mean of 4 give 6, 25 words
    // with a mean of 4.5 give 5.5. The penalty for a cut list plays no part here.
    level.difficulty = cost / count + count / 25.0;
    return level;
}

std::vector<LevelPicker::Level> LevelPicker::pick() const {
    // Kept in a local for the whole method, because select() returns pointers into it.
    const std::vector<Candidate> sorted = candidates();
    std::vector<Level> levels;
    for (const Candidate* candidate : select(sorted)) levels.push_back(toLevel(*candidate));
    std::stable_sort(levels.begin(), levels.end(), [](const Level& a, const Level& b) {
        return a.difficulty != b.difficulty ? a.difficulty < b.difficulty
                                            : canonicalKey(a.letters) < canonicalKey(b.letters);
    });
    return levels;
}
