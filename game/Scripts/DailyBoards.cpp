/*
 * Builds puzzle boards from a word list in a repeatable order. Words are grouped by a bit mask of
 * the units they use; each mask of seven units then tries every one of them as the required unit,
 * and one of the boards that qualify is drawn. The same generator serves the draws and the final
 * shuffle, so one more or one less call to it changes all that follows.
 */
#include "game/Scripts/DailyBoards.h"

#include <algorithm>
#include <bit>
#include <map>

#include "game/Scripts/WordUnits.h"

namespace {

using Mask = std::uint32_t;

// SplitMix64: the same numbers on every platform, unlike the standard
// library's distributions and shuffles.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    // n must not be 0, since it is the divisor.
    std::size_t below(std::size_t n) { return static_cast<std::size_t>(next() % n); }

private:
    std::uint64_t state_;
};

struct Group {
    std::vector<std::string> words;
    bool pangram = false;
};

// The known words grouped by the set of units they are made of.
std::map<Mask, Group> groupByUnits(const std::vector<std::string>& words, std::span<const std::string_view> alphabet) {
    // Ordered by mask, so make visits the sets, and uses up the sequence, in the same order on
    // every platform. A hash map would not promise that.
    std::map<Mask, Group> groups;
    for (const std::string& word : words) {
        const auto units = WordUnits::split(word, alphabet);
        // A mask has 32 bits, so a larger alphabet gives no groups and in the end no boards. A
        // word that does not split into units is left out.
        if (!units || alphabet.size() > 32) continue;
        Mask mask = 0;
        // Repeated units set the same bit: units 0, 2 and 2 give binary 101.
        for (std::size_t u : *units) mask |= Mask{1} << u;
        Group& group = groups[mask];
        group.words.push_back(word);
        if (std::popcount(mask) == 7) group.pangram = true;
    }
    return groups;
}

std::vector<std::size_t> unitsIn(Mask mask) {
    std::vector<std::size_t> units;
    for (std::size_t u = 0; u < 32; ++u)
        if ((mask >> u) & 1U) units.push_back(u);
    return units;
}

}  // namespace

std::uint64_t DailyBoards::seedOf(std::string_view lang) {
    // FNV-1a of the code.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // give another seed on such platforms.
    for (char c : lang) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

std::vector<DailyBoard> DailyBoards::make(const std::vector<std::string>& knownWords,
                                          std::span<const std::string_view> alphabet, std::uint64_t seed) {
    const std::map<Mask, Group> groups = groupByUnits(knownWords, alphabet);
    Sequence sequence(seed);
    std::vector<DailyBoard> boards;
    for (const auto& [set, pangrams] : groups) {
        if (!pangrams.pangram) continue;
        // Per required unit, the words of the groups inside the set.
        std::vector<std::pair<Mask, const Group*>> inside;
        // Keeps the groups that use no unit outside the set: in a set 0111, the mask 0101 fits and
        // 1001 does not.
        for (const auto& [mask, group] : groups)
            if ((mask & ~set) == 0) inside.emplace_back(mask, &group);
        std::vector<DailyBoard> choices;
        for (std::size_t required : unitsIn(set)) {
            DailyBoard board;
            board.letters.emplace_back(alphabet[required]);
            for (std::size_t u : unitsIn(set))
                if (u != required) board.letters.emplace_back(alphabet[u]);
            // The set's own pangrams hold all seven units, so they are on the board whichever unit
            // is required.
            for (const auto& [mask, group] : inside)
                if ((mask >> required) & 1U) board.words.insert(board.words.end(), group->words.begin(), group->words.end());
            if (board.words.size() < minWords || board.words.size() > maxWords) continue;
            // Makes the board independent of the order in which the words were read.
            std::sort(board.words.begin(), board.words.end());
            choices.push_back(std::move(board));
        }
        // Drawn for every set, chosen or not, so that one set's choices never
        // shift another's.
        const std::uint64_t draw = sequence.next();
        // With 3 choices a draw of 10 takes index 1.
        if (!choices.empty()) boards.push_back(std::move(choices[draw % choices.size()]));
    }
    // Fisher-Yates with the same sequence.
    for (std::size_t i = boards.size(); i > 1; --i) std::swap(boards[i - 1], boards[sequence.below(i)]);
    return boards;
}
