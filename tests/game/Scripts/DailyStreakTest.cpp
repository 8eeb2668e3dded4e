/*
 * Feeds plays through DailyStreak::afterPlay(), each result going into the next call, and checks
 * the days played, the streak as of a given day and the best streak. Reading the streak needs
 * today's date, because it can lapse without a new play.
 */
#include "game/Scripts/DailyStreak.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/Scripts/DailyPuzzle.h"

namespace {

// Takes real dates only: for other text parseDate() gives no value to read from.
std::int64_t day(const char* date) { return DailyPuzzle::parseDate(date)->daysSinceEpoch(); }

struct Play {
    const char* date;
    // Rank before and after one word, counted from 0, with -1 for a day not yet begun. Going from
    // 0 to 2 passes rank 1 and makes the day count; going from 1 to 2 adds nothing, as it already
    // counted.
    int before;
    int after;
};

// Plays the days in order; the stats after the last, and the streak as of `today`.
struct StreakCase {
    const char* name;
    std::vector<Play> plays;
    const char* today;
    int played;
    int streak;
    int best;
};

TEST(DailyStreakTest, DaysInARowAtTheSecondRankMakeTheStreak) {
    const StreakCase cases[] = {
        {"across a month end", {{"2025-01-30", -1, 1}, {"2025-01-31", -1, 2}, {"2025-02-01", -1, 1}}, "2025-02-01", 3, 3, 3},
        {"across February of a leap year", {{"2024-02-28", -1, 1}, {"2024-02-29", -1, 1}, {"2024-03-01", -1, 1}},
         "2024-03-01", 3, 3, 3},
        {"across a year end", {{"2024-12-30", -1, 1}, {"2024-12-31", -1, 3}, {"2025-01-01", -1, 1}}, "2025-01-01", 3, 3, 3},
        {"a missed day starts again", {{"2025-03-01", -1, 1}, {"2025-03-02", -1, 1}, {"2025-03-04", -1, 1}},
         "2025-03-04", 3, 1, 2},
        {"yesterday's streak still stands today", {{"2025-03-01", -1, 1}, {"2025-03-02", -1, 1}}, "2025-03-03", 2, 2, 2},
        {"a whole day without play ends it", {{"2025-03-01", -1, 1}, {"2025-03-02", -1, 1}}, "2025-03-04", 2, 0, 2},
        {"the first rank plays but keeps no streak", {{"2025-03-01", -1, 1}, {"2025-03-02", -1, 0}}, "2025-03-02", 2, 1, 1},
        {"reaching the rank later that day counts",
         {{"2025-03-01", -1, 1}, {"2025-03-02", -1, 0}, {"2025-03-02", 0, 0}, {"2025-03-02", 0, 2}},
         "2025-03-02", 2, 2, 2},
        {"more words on the same day count once",
         {{"2025-03-01", -1, 1}, {"2025-03-01", 1, 2}, {"2025-03-01", 2, 5}}, "2025-03-01", 1, 1, 1},
    };
    for (const StreakCase& c : cases) {
        SCOPED_TRACE(c.name);
        DailyStreak::Stats stats;
        for (const Play& p : c.plays) stats = DailyStreak::afterPlay(stats, day(p.date), p.before, p.after);
        EXPECT_EQ(stats.played, c.played);
        // A streak stands through the day after its last counted day: plays on March 1 and 2 still
        // give 2 on March 3, and 0 on March 4.
        EXPECT_EQ(DailyStreak::current(stats, day(c.today)), c.streak);
        EXPECT_EQ(stats.best, c.best);
    }
}

}  // namespace
