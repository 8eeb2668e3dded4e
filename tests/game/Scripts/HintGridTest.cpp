/*
 * Builds a HintGrid from the words left and the board's letters, then reads back what it derives
 * from them: counts by first letter and length, sums, starts, points, pangrams and the text form.
 */
#include "game/Scripts/HintGrid.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

TEST(HintGridTest, CountsTheWordsLeftByFirstLetterAndLength) {
    // STAR and SLAT share a cell and STARS adds a second length, so the S row tests a count above
    // 1 as well as a sum of 3.
    const HintGrid grid({"ARTS", "STAR", "STARS", "TRAILS", "RAIL", "SLAT"}, {"R", "A", "E", "T", "S", "L", "I"});
    EXPECT_EQ(grid.letters(), (Strings{"A", "R", "S", "T"}));
    EXPECT_EQ(grid.lengths(), (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(grid.count("S", 4), 2);
    EXPECT_EQ(grid.count("S", 5), 1);
    EXPECT_EQ(grid.count("T", 6), 1);
    // E is on the board but starts no word: letters() leaves it out and its count is 0.
    EXPECT_EQ(grid.count("E", 4), 0);
    EXPECT_EQ(grid.countOf("S"), 3);
    EXPECT_EQ(grid.countAt(4), 4);
    EXPECT_EQ(grid.total(), 6);
    // 2 + 2 + 5 + 6 + 2 + 2 points, none a pangram.
    EXPECT_EQ(grid.points(), 19);
    EXPECT_EQ(grid.pangrams(), 0);
    const std::vector<std::pair<std::string, int>> starts{{"AR", 1}, {"RA", 1}, {"SL", 1}, {"ST", 2}, {"TR", 1}};
    EXPECT_EQ(grid.starts(), starts);
    EXPECT_EQ(grid.text(),
              "     4  5  6  Σ\n"
              "A    1  -  -  1\n"
              "R    1  -  -  1\n"
              "S    2  1  -  3\n"
              "T    -  -  1  1\n"
              "Σ    4  1  1  6\n"
              "\n"
              "AR 1 · RA 1 · SL 1 · ST 2\n"
              "TR 1");
}

// L·L and NY are one letter of a Catalan board: a start of their own, and
// two letters of a length.
TEST(HintGridTest, ReadsCatalanLetterUnitsWhole) {
    const Strings board{"L·L", "A", "E", "NY", "N", "U", "S"};
    const HintGrid grid({"L·LUNA", "NYAS", "NUES", "ANYS"}, board);
    EXPECT_EQ(grid.letters(), (Strings{"A", "L·L", "N", "NY"}));
    // L·LUNA has four units but length 5: two for L·L and one each for U, N and A.
    EXPECT_EQ(grid.count("L·L", 5), 1);
    EXPECT_EQ(grid.count("NY", 4), 1);
    EXPECT_EQ(grid.count("N", 4), 1);
    // A start is two units, not two characters: ANYS gives ANY and NYAS gives NYA, while NUES
    // gives NU.
    const std::vector<std::pair<std::string, int>> starts{{"ANY", 1}, {"L·LU", 1}, {"NU", 1}, {"NYA", 1}};
    EXPECT_EQ(grid.starts(), starts);
}

TEST(HintGridTest, CountsThePointsAndPangramsLeft) {
    const HintGrid grid({"REALIST", "RAT", "STAR"}, {"R", "A", "E", "T", "S", "L", "I"});
    // REALIST uses all seven letters, so it is the one pangram and brings 17 points; RAT brings 1
    // and STAR 2.
    EXPECT_EQ(grid.points(), 17 + 1 + 2);
    EXPECT_EQ(grid.pangrams(), 1);
}

TEST(HintGridTest, NoWordLeftIsAnEmptyPanel) {
    const HintGrid grid({}, {"R", "A", "E", "T", "S", "L", "I"});
    EXPECT_EQ(grid.total(), 0);
    EXPECT_EQ(grid.text(), "");
}

}  // namespace
