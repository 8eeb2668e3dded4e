#pragma once

#include <cstdint>

// The statistics of a language's daily puzzles, and how a day's play moves
// them. Days are numbered (days since 1970-01-01), so month and year ends
// are no special case. Only a puzzle played on its own day counts.
class DailyStreak {
public:
    struct Stats {
        // Days whose puzzle got a word on its own day.
        int played = 0;
        // Days in a row whose puzzle reached streakRank on its own day,
        // up to lastDay.
        int streak = 0;
        int best = 0;
        // The last day that counted for the streak; none before.
        std::int64_t lastDay = noDay;
        friend bool operator==(const Stats&, const Stats&) = default;
    };

    static constexpr std::int64_t noDay = -1000000;
    // The second rank: the least a day needs to keep the streak.
    static constexpr int streakRank = 1;

    // The stats after the puzzle of `day`, played on that day, went from
    // rank `before` (-1: no word yet) to rank `after`.
    static Stats afterPlay(Stats stats, std::int64_t day, int before, int after);
    // The streak as it stands on `today`: it ends once a whole day passes
    // without its puzzle reaching streakRank.
    static int current(const Stats& stats, std::int64_t today);
};
