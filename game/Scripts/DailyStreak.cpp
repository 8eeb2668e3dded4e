/*
 * Applies a day's change of rank to the statistics and reads the streak back.
 */
#include "game/Scripts/DailyStreak.h"

#include <algorithm>

DailyStreak::Stats DailyStreak::afterPlay(Stats stats, std::int64_t day, int before, int after) {
    if (before < 0) ++stats.played;
    if (after < streakRank || before >= streakRank || stats.lastDay == day) return stats;
    // With lastDay 100 and a streak of 4, day 101 makes it 5 and day 103 makes it 1.
    stats.streak = stats.lastDay == day - 1 ? stats.streak + 1 : 1;
    stats.lastDay = day;
    stats.best = std::max(stats.best, stats.streak);
    return stats;
}

int DailyStreak::current(const Stats& stats, std::int64_t today) {
    return stats.lastDay == today || stats.lastDay == today - 1 ? stats.streak : 0;
}
