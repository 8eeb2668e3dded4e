/*
 * Checks the played count, streaks and seven-day list that the statistics derive from recorded
 * daily puzzles. Each test moves a hand-set clock to a day, records a score there, then moves the
 * clock on and reads the numbers as of that date.
 */
#include "game/Scripts/StatsView.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/services/WallClock.h"
#include "game/Scripts/DailyProgress.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

class StoppedClock : public engine::WallClock {
public:
    std::int64_t unixSeconds() const override { return seconds; }
    // Ten in the morning local time keeps the moment well inside the intended day. The date must
    // parse, as the result is dereferenced directly.
    void setDate(const std::string& date) { seconds = localToUnix(*engine::DateTime::parse(date + "T10:00")); }
    std::int64_t seconds = 0;
};

class StatsViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        septet_test::installMemoryLog(*scope_);
        auto clock = std::make_unique<StoppedClock>();
        // The raw pointer is taken before ownership moves to the context, and is valid only while
        // the context holds this clock.
        clock_ = clock.get();
        scope_->setWallClock(std::move(clock));
        Idioma::saveIdioma("en");
    }
    // Plays the puzzle of `date` on that day up to `rank` on a 100-point board.
    void playOn(const std::string& date, int points) {
        clock_->setDate(date);
        DailyProgress::record(date, "WORD", points, points, 100);
    }
    engine::ScopedContext scope_;
    StoppedClock* clock_ = nullptr;
};

TEST_F(StatsViewTest, CountsDaysStreaksAndTheWeeksRanksAcrossAMonthEnd) {
    playOn("2025-02-26", 10);  // rank 3
    playOn("2025-02-27", 30);  // rank 5
    // 2025-02-28 missed: the streak starts again.
    playOn("2025-03-01", 1);  // rank 0: played, no streak
    playOn("2025-03-02", 2);  // rank 1
    playOn("2025-03-03", 50);  // rank 7
    // Today is still unplayed, which does not break the streak of 2 and 3 March. The best is also
    // 2, equalled by 26 and 27 February.
    clock_->setDate("2025-03-04");
    const StatsView::Numbers n = StatsView::numbers();
    EXPECT_EQ(n.played, 5);
    EXPECT_EQ(n.streak, 2);
    EXPECT_EQ(n.best, 2);
    // Newest day first, starting today: -1 marks a day without play, 0 a day played without
    // leaving the first rank.
    const std::vector<std::pair<std::string, int>> week{{"2025-03-04", -1}, {"2025-03-03", 7}, {"2025-03-02", 1},
                                                        {"2025-03-01", 0},  {"2025-02-28", -1}, {"2025-02-27", 5},
                                                        {"2025-02-26", 3}};
    EXPECT_EQ(n.week, week);
}

TEST_F(StatsViewTest, AWholeDayMissedEndsTheCurrentStreakButNotTheBest) {
    playOn("2025-12-30", 5);
    playOn("2025-12-31", 5);
    clock_->setDate("2026-01-01");
    EXPECT_EQ(StatsView::numbers().streak, 2);
    clock_->setDate("2026-01-02");
    EXPECT_EQ(StatsView::numbers().streak, 0);
    EXPECT_EQ(StatsView::numbers().best, 2);
}

TEST_F(StatsViewTest, EachLanguageHasItsOwn) {
    playOn("2025-03-03", 5);
    // Only the language changes; the clock stays on the day just played in English.
    Idioma::saveIdioma("fr");
    EXPECT_EQ(StatsView::numbers().played, 0);
    EXPECT_EQ(StatsView::numbers().week[0].second, -1);
}

}  // namespace
