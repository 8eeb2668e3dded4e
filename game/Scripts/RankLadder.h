#pragma once

#include <array>
#include <string>

// The ranks of a board by the share of its maximum score the player has
// earned: nine ranks from 0 % to 70 %, and the top one for every point.
// Rank 0 is where every board starts.
class RankLadder {
public:
    static constexpr std::array<int, 10> percents{0, 2, 5, 8, 15, 25, 40, 50, 70, 100};
    static constexpr int count = static_cast<int>(percents.size());
    static constexpr int top = count - 1;

    // The points rank needs on a board of maxScore points: its share,
    // rounded up, so that no rank is reached below its share.
    static int minScore(int rank, int maxScore);
    // The highest rank the score reaches; 0 on a board without points.
    static int rankOf(int score, int maxScore);
    // The translation tag of a rank's name ("rank_0" ...).
    static std::string tagOf(int rank);
    // The rank's name in the current language.
    static std::string nameOf(int rank);
};
