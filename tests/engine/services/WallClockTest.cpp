/*
 * Checks the calendar date type and the clock that the engine context carries. The date tests
 * parse, write, count days and convert to and from Unix seconds without any context. The clock
 * tests open a context, run frames at sixty a second and compare whole seconds, so the time they
 * see moves with the frames and not with how long the test takes.
 */
#include "engine/services/WallClock.h"

#include <gtest/gtest.h>

#include "../core/Recorder.h"
#include "engine/core/Context.h"

namespace {

TEST(WallClockTest, ReadsOnlyRealDatesAndTimes) {
    struct Case {
        const char* text;
        bool valid;
        engine::DateTime expected;
    };
    // Seconds may be left out and then read as 0; the other fields need their full width and the
    // "T" between date and time. 2000 is a leap year because 400 divides it, 1900 is not because
    // only 100 does. A 60th second is refused, so leap seconds cannot be written.
    const Case cases[] = {
        {"2027-01-05T09:07", true, {2027, 1, 5, 9, 7, 0}},
        {"2027-01-05T23:59:58", true, {2027, 1, 5, 23, 59, 58}},
        {"2028-02-29T00:00", true, {2028, 2, 29, 0, 0, 0}},
        {"2000-02-29T00:00", true, {2000, 2, 29, 0, 0, 0}},
        {"1900-02-29T00:00", false, {}},
        {"2027-02-29T00:00", false, {}},
        {"2027-04-31T00:00", false, {}},
        {"2027-13-01T00:00", false, {}},
        {"2027-00-10T00:00", false, {}},
        {"2027-01-05T24:00", false, {}},
        {"2027-01-05T10:60", false, {}},
        {"2027-01-05T10:00:60", false, {}},
        {"2027-01-05 10:00", false, {}},
        {"2027-1-05T10:00", false, {}},
        {"2027-01-05T10:00:5", false, {}},
        {"2027-01-05T10:0a", false, {}},
        {"", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const auto parsed = engine::DateTime::parse(c.text);
        // An assertion and not an expectation, because the line that reads *parsed needs a value
        // to be there.
        ASSERT_EQ(parsed.has_value(), c.valid);
        if (c.valid) {
            EXPECT_EQ(*parsed, c.expected);
        }
    }
}

TEST(WallClockTest, WritesWhatItReads) {
    // Month, day, hour, minute and second all differ, so swapped fields would show, and each has
    // one digit, so a missing zero would too.
    const engine::DateTime when{2027, 3, 4, 5, 6, 7};
    EXPECT_EQ(when.toString(), "2027-03-04T05:06:07");
    EXPECT_EQ(engine::DateTime::parse(when.toString()), when);
}

TEST(WallClockTest, CountsDaysFromTheEpochAcrossLeapYears) {
    EXPECT_EQ((engine::DateTime{1970, 1, 1}).daysSinceEpoch(), 0);
    EXPECT_EQ((engine::DateTime{1969, 12, 31}).daysSinceEpoch(), -1);
    // The two days are 28 to 29 February and 29 February to 1 March, as 2000 has a leap day.
    EXPECT_EQ((engine::DateTime{2000, 3, 1}).daysSinceEpoch() - (engine::DateTime{2000, 2, 28}).daysSinceEpoch(), 2);
    // 57 years of 365 days make 20805, and the 14 leap days from 1972 to 2024 bring it to 20819.
    EXPECT_EQ((engine::DateTime{2027, 1, 1}).daysSinceEpoch(), 20819);
    // The first day of the calendar, 719162 days before the epoch.
    EXPECT_EQ((engine::DateTime{1, 1, 1}).daysSinceEpoch(), -719162);
}

TEST(WallClockTest, LocalTimeRoundTripsThroughUnixSeconds) {
    // A mid-July evening keeps clear of the hours that a daylight saving change commonly skips or
    // repeats, where a local time has no single answer.
    const engine::DateTime local{2027, 7, 14, 18, 30, 15};
    EXPECT_EQ(engine::WallClock::unixToLocal(engine::WallClock::localToUnix(local)), local);
    EXPECT_EQ(engine::WallClock::unixToUtc(0), (engine::DateTime{1970, 1, 1, 0, 0, 0}));
}

TEST(WallClockTest, TheContextsClockStartsNowAndRunsWithTheFrames) {
    engine::ScopedContext scope;
    // Read before and again after the clock's start, so the check holds even if the system second
    // changes in between.
    const std::int64_t before = engine::WallClock::systemSeconds();
    const std::int64_t start = scope->wallClock().unixSeconds();
    EXPECT_GE(start, before);
    EXPECT_LE(start, engine::WallClock::systemSeconds());

    // 101 s of frames at 60 a second move it 101 s, whatever the rounding.
    septet_test::frames(101 * 60);
    EXPECT_EQ(scope->wallClock().unixSeconds(), start + 101);
}

TEST(WallClockTest, ASetClockRunsOnFromTheMomentSet) {
    engine::ScopedContext scope;
    septet_test::frames(30);
    // setLocal is called on the frame-driven clock, so the cast names that type; a context with
    // another clock would make it throw.
    auto& clock = dynamic_cast<engine::FrameWallClock&>(scope->wallClock());
    clock.setLocal({2027, 12, 31, 23, 59, 59});
    EXPECT_EQ(clock.local(), (engine::DateTime{2027, 12, 31, 23, 59, 59}));
    septet_test::frames(60);
    // Sixty frames are one second, which here carries over through minute, hour, day, month and
    // year.
    EXPECT_EQ(clock.local(), (engine::DateTime{2028, 1, 1, 0, 0, 0}));
}

TEST(WallClockTest, GameTimeScaledToZeroDoesNotStopTheWallClock) {
    engine::ScopedContext scope;
    const std::int64_t start = scope->wallClock().unixSeconds();
    engine::time().setTimeScale(0.0f);
    septet_test::frames(120);
    // 120 frames at sixty a second are 2 seconds, counted even though game time stands still.
    EXPECT_EQ(scope->wallClock().unixSeconds(), start + 2);
}

}  // namespace
