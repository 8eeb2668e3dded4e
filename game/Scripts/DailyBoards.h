#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/DailyBoard.h"

// The boards a language's known words make for the daily puzzle, in the
// order the days take them. A board is seven letter units of a known
// pangram with one of them required; it qualifies when minWords to
// maxWords known words fit it, one of them a pangram. Each set of letters
// gives at most one board, with its required letter chosen from its set,
// so no letters come back before the whole order has been used.
//
// The order depends on the words and the seed only: the same dictionary
// gives every player the same boards on the same days.
class DailyBoards {
public:
    static constexpr std::size_t minWords = 20;
    static constexpr std::size_t maxWords = 50;

    // knownWords in display form; alphabet the language's letter units.
    static std::vector<DailyBoard> make(const std::vector<std::string>& knownWords,
                                        std::span<const std::string_view> alphabet, std::uint64_t seed);

    // The seed of a language's order.
    static std::uint64_t seedOf(std::string_view lang);

    // The same boards made a slice at a time, for a page that has one
    // thread and must draw between the slices.
    class Maker {
    public:
        Maker(std::vector<std::string> knownWords, std::span<const std::string_view> alphabet, std::uint64_t seed);
        ~Maker();
        Maker(const Maker&) = delete;
        Maker& operator=(const Maker&) = delete;
        // Works until the budget is spent; true once the boards are made.
        bool step(std::chrono::steady_clock::duration budget);
        // The boards, once step has said they are made.
        std::vector<DailyBoard> take();

    private:
        struct Work;
        std::unique_ptr<Work> work_;
    };
};
