/*
 * Turns a score into a rank through thresholds that are percentages of the highest score, and a
 * rank into its text in the current language.
 */
#include "game/Scripts/RankLadder.h"

#include <algorithm>

#include "library/Scripts/Idiomes/Idioma.h"

int RankLadder::minScore(int rank, int maxScore) {
    const int r = std::clamp(rank, 0, top);
    const long long needed = static_cast<long long>(std::max(maxScore, 0)) * percents[static_cast<std::size_t>(r)];
    // Rounds up, so a threshold is never below its percentage: 25 percent of 50 is 12.5 and needs
    // 13 points.
    return static_cast<int>((needed + 99) / 100);
}

int RankLadder::rankOf(int score, int maxScore) {
    if (maxScore <= 0) return 0;
    int rank = 0;
    for (int r = 1; r < count; ++r)
        if (score >= minScore(r, maxScore)) rank = r;
    return rank;
}

std::string RankLadder::tagOf(int rank) { return "rank_" + std::to_string(std::clamp(rank, 0, top)); }

std::string RankLadder::nameOf(int rank) { return Idioma::getText(tagOf(rank)); }
