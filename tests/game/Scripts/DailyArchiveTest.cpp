/*
 * Checks the archive's date list, which runs backwards from the day before the given one, for at
 * most seven days and no further than 2024-01-01, and the splitting of a short date at its first
 * blank.
 */
#include "game/Scripts/DailyArchive.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyArchiveTest, TheSevenDaysBeforeTodayYesterdayFirstAcrossAYearEnd) {
    EXPECT_EQ(DailyArchive::datesBefore("2025-01-03"),
              (std::vector<std::string>{"2025-01-02", "2025-01-01", "2024-12-31", "2024-12-30", "2024-12-29",
                                        "2024-12-28", "2024-12-27"}));
}

TEST(DailyArchiveTest, CrossesTheEndOfFebruaryInALeapYear) {
    const std::vector<std::string> dates = DailyArchive::datesBefore("2024-03-02");
    // Asserted, not just expected, because dates[6] would read past the end of a shorter list.
    ASSERT_EQ(dates.size(), 7u);
    EXPECT_EQ(dates[0], "2024-03-01");
    EXPECT_EQ(dates[1], "2024-02-29");
    EXPECT_EQ(dates[6], "2024-02-24");
}

TEST(DailyArchiveTest, LeavesOutTheDaysBeforeTheFirstPuzzle) {
    EXPECT_EQ(DailyArchive::datesBefore("2024-01-03"), (std::vector<std::string>{"2024-01-02", "2024-01-01"}));
    EXPECT_TRUE(DailyArchive::datesBefore("2024-01-01").empty());
}

TEST(DailyArchiveTest, AShortDateTakesTwoLinesAtItsFirstBlank) {
    EXPECT_EQ(DailyArchive::twoLines("3 Jan"), "3\nJan");
    EXPECT_EQ(DailyArchive::twoLines("28. Dez."), "28.\nDez.");
    // With no blank to split at, the text comes back unchanged.
    EXPECT_EQ(DailyArchive::twoLines("03-14"), "03-14");
}

}  // namespace
