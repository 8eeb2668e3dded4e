#include "game/Scripts/RankLadder.h"

#include <gtest/gtest.h>

namespace {

// Each rank starts at its share of the maximum, rounded up.
TEST(RankLadderTest, ARankStartsAtItsShareOfTheMaximumRoundedUp) {
    struct Case {
        int score;
        int maxScore;
        int rank;
    };
    const Case cases[] = {
        {0, 100, 0},   {1, 100, 0},   {2, 100, 1},  {4, 100, 1},  {5, 100, 2},   {8, 100, 3},
        {14, 100, 3},  {15, 100, 4},  {25, 100, 5}, {40, 100, 6}, {49, 100, 6},  {50, 100, 7},
        {69, 100, 7},  {70, 100, 8},  {99, 100, 8}, {100, 100, 9},
        // 2 % of 60 is 1.2 points: one point is not yet the second rank.
        {1, 60, 0},    {2, 60, 1},    {41, 60, 7},  {42, 60, 8},  {59, 60, 8},   {60, 60, 9},
        // Past the maximum (words the list does not hold) is still the top.
        {75, 60, 9},
        // A board without points has only the first rank.
        {10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " of " + std::to_string(c.maxScore));
        EXPECT_EQ(RankLadder::rankOf(c.score, c.maxScore), c.rank);
    }
}

TEST(RankLadderTest, ThresholdsClimbAndEndAtTheMaximum) {
    for (int maxScore : {1, 37, 211}) {
        EXPECT_EQ(RankLadder::minScore(0, maxScore), 0);
        EXPECT_EQ(RankLadder::minScore(RankLadder::top, maxScore), maxScore);
        for (int r = 1; r < RankLadder::count; ++r)
            EXPECT_LE(RankLadder::minScore(r - 1, maxScore), RankLadder::minScore(r, maxScore));
    }
    EXPECT_EQ(RankLadder::tagOf(4), "rank_4");
}

}  // namespace
