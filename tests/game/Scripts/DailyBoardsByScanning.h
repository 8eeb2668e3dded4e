#pragma once

// The daily boards made the plain way, for comparing the game's builder
// with: for every pangram's set of units, every group of known words is
// tested for fitting inside it. Slow (every group for every set) but
// plainly right; the game's builder must give exactly these boards.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/Scripts/DailyBoard.h"
#include "game/Scripts/DailyBoards.h"
#include "game/Scripts/WordUnits.h"

namespace septet_test {

inline std::vector<DailyBoard> dailyBoardsByScanning(const std::vector<std::string>& knownWords,
                                                     std::span<const std::string_view> alphabet, std::uint64_t seed) {
    using Mask = std::uint32_t;
    struct Group {
        std::vector<std::string> words;
        bool pangram = false;
    };
    std::map<Mask, Group> groups;
    for (const std::string& word : knownWords) {
        const auto units = WordUnits::split(word, alphabet);
        if (!units || alphabet.size() > 32) continue;
        Mask mask = 0;
        for (std::size_t u : *units) mask |= Mask{1} << u;
        Group& group = groups[mask];
        group.words.push_back(word);
        if (std::popcount(mask) == 7) group.pangram = true;
    }
    auto unitsIn = [](Mask mask) {
        std::vector<std::size_t> units;
        for (std::size_t u = 0; u < 32; ++u)
            if ((mask >> u) & 1U) units.push_back(u);
        return units;
    };
    // The same SplitMix64 sequence as the game's.
    std::uint64_t state = seed;
    auto next = [&state] {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    };
    std::vector<DailyBoard> boards;
    for (const auto& [set, pangrams] : groups) {
        if (!pangrams.pangram) continue;
        std::vector<std::pair<Mask, const Group*>> inside;
        for (const auto& [mask, group] : groups)
            if ((mask & ~set) == 0) inside.emplace_back(mask, &group);
        std::vector<DailyBoard> choices;
        for (std::size_t required : unitsIn(set)) {
            DailyBoard board;
            board.letters.emplace_back(alphabet[required]);
            for (std::size_t u : unitsIn(set))
                if (u != required) board.letters.emplace_back(alphabet[u]);
            for (const auto& [mask, group] : inside)
                if ((mask >> required) & 1U) board.words.insert(board.words.end(), group->words.begin(), group->words.end());
            if (board.words.size() < DailyBoards::minWords || board.words.size() > DailyBoards::maxWords) continue;
            std::sort(board.words.begin(), board.words.end());
            choices.push_back(std::move(board));
        }
        const std::uint64_t draw = next();
        if (!choices.empty()) boards.push_back(std::move(choices[draw % choices.size()]));
    }
    for (std::size_t i = boards.size(); i > 1; --i) std::swap(boards[i - 1], boards[next() % i]);
    return boards;
}

}  // namespace septet_test
