/*
 * Checks the date arithmetic behind the daily puzzle: strict parsing, the range of playable dates,
 * adding days and numbering them. Dates are passed as text, and one that can't be used gives no
 * value, an empty string or an empty board, depending on the call.
 */
#include "game/Scripts/DailyPuzzle.h"

#include <gtest/gtest.h>

namespace {

TEST(DailyPuzzleTest, ReadsOnlyRealDatesInTheRange) {
    struct Case {
        const char* text;
        bool date;
        bool inRange;
    };
    const Case cases[] = {
        {"2024-01-01", true, true},  {"2099-12-31", true, true},  {"2023-12-31", true, false},
        {"2100-01-01", true, false}, {"2024-02-29", true, true},  {"2025-02-29", false, false},
        {"2025-13-01", false, false}, {"2025-1-01", false, false}, {"2025-01-01T10:00", false, false},
        {"", false, false},          {"tomorrow", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = DailyPuzzle::parseDate(c.text);
        EXPECT_EQ(parsed.has_value(), c.date);
        // Only a parsed date has a range to check, and it must turn back into exactly the text it
        // came from.
        if (parsed) {
            EXPECT_EQ(DailyPuzzle::inRange(*parsed), c.inRange);
            EXPECT_EQ(DailyPuzzle::dateText(*parsed), c.text);
        }
    }
}

TEST(DailyPuzzleTest, CountsDaysAcrossMonthAndYearEnds) {
    EXPECT_EQ(DailyPuzzle::addDays("2024-12-31", 1), "2025-01-01");
    EXPECT_EQ(DailyPuzzle::addDays("2024-03-01", -1), "2024-02-29");
    EXPECT_EQ(DailyPuzzle::addDays("2025-03-01", -1), "2025-02-28");
    EXPECT_EQ(DailyPuzzle::addDays("2025-01-07", -7), "2024-12-31");
    EXPECT_EQ(DailyPuzzle::addDays("nonsense", 1), "");
    EXPECT_EQ(DailyPuzzle::dayNumber(*DailyPuzzle::parseDate("2024-01-01")), 0);
    // 2024 is a leap year: its days take the numbers 0 to 365.
    EXPECT_EQ(DailyPuzzle::dayNumber(*DailyPuzzle::parseDate("2025-01-01")), 366);
}

TEST(DailyPuzzleTest, ADateOutOfRangeHasNoBoard) {
    EXPECT_TRUE(DailyPuzzle::boardOf("en", "2023-12-31").empty());
    // February 30 doesn't parse, and ends in an empty board just as a real date out of range does.
    EXPECT_TRUE(DailyPuzzle::boardOf("en", "2025-02-30").empty());
}

}  // namespace
