#include "game/Scripts/DailyBoards.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

#include "game/Scripts/WordUnits.h"

// Named, not anonymous: the maker's state holds these.
namespace boardmaking {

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

// The known words grouped by the set of units they are made of: each
// group's words, and the sets of seven units (the pangrams' sets) in
// ascending order, the order in which the sets draw their numbers.
struct Groups {
    std::unordered_map<Mask, std::vector<const std::string*>> words;
    std::vector<Mask> pangramSets;
};

// Adds a word to its group.
void addToGroup(Groups& groups, const std::string& word, std::span<const std::string_view> alphabet) {
    const auto units = WordUnits::split(word, alphabet);
    if (!units) return;
    Mask mask = 0;
    for (std::size_t u : *units) mask |= Mask{1} << u;
    auto& group = groups.words[mask];
    if (group.empty() && std::popcount(mask) == 7) groups.pangramSets.push_back(mask);
    group.push_back(&word);
}

// The boards of one set of seven units: its groups are looked up through
// the set's 127 sub-sets, counted per required unit, and only a board of
// the right size is copied out.
std::vector<DailyBoard> boardsOf(Mask set, const Groups& groups, std::span<const std::string_view> alphabet) {
    std::array<std::size_t, 7> units{};
    for (std::size_t u = 0, i = 0; u < 32; ++u)
        if ((set >> u) & 1U) units[i++] = u;
    // The groups inside the set, by which of the seven units they hold.
    std::vector<std::pair<unsigned, const std::vector<const std::string*>*>> inside;
    std::array<std::size_t, 7> counts{};
    for (unsigned sub = 1; sub < 128; ++sub) {
        Mask mask = 0;
        for (std::size_t i = 0; i < 7; ++i)
            if ((sub >> i) & 1U) mask |= Mask{1} << units[i];
        const auto found = groups.words.find(mask);
        if (found == groups.words.end()) continue;
        inside.emplace_back(sub, &found->second);
        for (std::size_t i = 0; i < 7; ++i)
            if ((sub >> i) & 1U) counts[i] += found->second.size();
    }
    std::vector<DailyBoard> choices;
    for (std::size_t r = 0; r < 7; ++r) {
        if (counts[r] < DailyBoards::minWords || counts[r] > DailyBoards::maxWords) continue;
        DailyBoard board;
        board.letters.emplace_back(alphabet[units[r]]);
        for (std::size_t i = 0; i < 7; ++i)
            if (i != r) board.letters.emplace_back(alphabet[units[i]]);
        board.words.reserve(counts[r]);
        for (const auto& [sub, words] : inside)
            if ((sub >> r) & 1U)
                for (const std::string* word : *words) board.words.push_back(*word);
        std::sort(board.words.begin(), board.words.end());
        choices.push_back(std::move(board));
    }
    return choices;
}

}  // namespace boardmaking

std::uint64_t DailyBoards::seedOf(std::string_view lang) {
    // FNV-1a of the code.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    // The cast keeps a byte above 127 from being sign-extended where char is signed, which would
    // give another seed on such platforms.
    for (char c : lang) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3ULL;
    return hash;
}

// The words are grouped, then each pangram's set gives its board, then the
// boards are shuffled; `next` counts the words or the sets done.
struct DailyBoards::Maker::Work {
    enum class Phase { Group, Boards, Done };
    std::vector<std::string> words;
    std::span<const std::string_view> alphabet;
    boardmaking::Sequence sequence;
    boardmaking::Groups groups;
    std::vector<DailyBoard> boards;
    Phase phase = Phase::Group;
    std::size_t next = 0;

    Work(std::vector<std::string> known, std::span<const std::string_view> letters, std::uint64_t seed)
        : words(std::move(known)), alphabet(letters), sequence(seed) {
        if (alphabet.size() > 32) phase = Phase::Done;
    }

    // One word grouped or one set's board chosen; false once all are done.
    bool advance() {
        if (phase == Phase::Group) {
            if (next < words.size()) {
                boardmaking::addToGroup(groups, words[next++], alphabet);
                return true;
            }
            std::sort(groups.pangramSets.begin(), groups.pangramSets.end());
            phase = Phase::Boards;
            next = 0;
        }
        if (phase == Phase::Boards) {
            if (next < groups.pangramSets.size()) {
                std::vector<DailyBoard> choices = boardmaking::boardsOf(groups.pangramSets[next++], groups, alphabet);
                // Drawn for every set, chosen or not, so that one set's
                // choices never shift another's.
                const std::uint64_t draw = sequence.next();
                if (!choices.empty()) boards.push_back(std::move(choices[draw % choices.size()]));
                return true;
            }
            // Fisher-Yates with the same sequence.
            for (std::size_t i = boards.size(); i > 1; --i) std::swap(boards[i - 1], boards[sequence.below(i)]);
            phase = Phase::Done;
        }
        return false;
    }
};

DailyBoards::Maker::Maker(std::vector<std::string> knownWords, std::span<const std::string_view> alphabet,
                          std::uint64_t seed)
    : work_(std::make_unique<Work>(std::move(knownWords), alphabet, seed)) {}

DailyBoards::Maker::~Maker() = default;

bool DailyBoards::Maker::step(std::chrono::steady_clock::duration budget) {
    const auto until = std::chrono::steady_clock::now() + budget;
    // The clock is read every few dozen words or sets.
    constexpr int kBetweenClockReads = 64;
    for (int done = 0; work_->advance();) {
        if (++done % kBetweenClockReads == 0 && std::chrono::steady_clock::now() >= until) return false;
    }
    return true;
}

std::vector<DailyBoard> DailyBoards::Maker::take() { return std::move(work_->boards); }

std::vector<DailyBoard> DailyBoards::make(const std::vector<std::string>& knownWords,
                                          std::span<const std::string_view> alphabet, std::uint64_t seed) {
    Maker maker(knownWords, alphabet, seed);
    while (!maker.step(std::chrono::hours(1))) {
    }
    return maker.take();
}
