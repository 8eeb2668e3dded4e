#include "game/Scripts/DailyProgress.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/services/WallClock.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"
#include "support/RecordingPreferenceStore.h"

namespace {

// A wall clock that stands at the moment it is told.
class StoppedClock : public engine::WallClock {
public:
    std::int64_t unixSeconds() const override { return seconds; }
    void setDate(const char* date) {
        seconds = localToUnix(*engine::DateTime::parse(std::string(date) + "T10:00"));
    }
    std::int64_t seconds = 0;
};

class DailyProgressTest : public ::testing::Test {
protected:
    void SetUp() override {
        septet_test::installMemoryLog(*scope_);
        auto clock = std::make_unique<StoppedClock>();
        clock_ = clock.get();
        scope_->setWallClock(std::move(clock));
        Idioma::saveIdioma("en");
    }
    engine::ScopedContext scope_;
    StoppedClock* clock_ = nullptr;
};

TEST_F(DailyProgressTest, KeepsWordsAndScorePerLanguageAndDate) {
    clock_->setDate("2025-03-14");
    DailyProgress::record("2025-03-14", "BABY", 2, 2, 100);
    DailyProgress::record("2025-03-14", "BURGLARY", 18, 20, 100);
    DailyProgress::record("2025-03-13", "GRAB", 2, 2, 100);
    EXPECT_EQ(DailyProgress::getWords("2025-03-14"), "BABY, BURGLARY");
    EXPECT_EQ(DailyProgress::getNWords("2025-03-14"), 2);
    EXPECT_EQ(DailyProgress::getScore("2025-03-14"), 20);
    EXPECT_EQ(DailyProgress::getScore("2025-03-13"), 2);
    // 20 of 100 is the fifth rank, reached on its own day; yesterday's was not.
    EXPECT_EQ(DailyProgress::getDayRank("2025-03-14"), 4);
    EXPECT_EQ(DailyProgress::getDayRank("2025-03-13"), -1);
    Idioma::saveIdioma("fr");
    EXPECT_EQ(DailyProgress::getWords("2025-03-14"), "");
    EXPECT_EQ(DailyProgress::getStats().played, 0);
}

// Only a puzzle played on its own day counts, and a missed day ends the streak.
TEST_F(DailyProgressTest, StreaksFollowTheDaysTheClockSets) {
    for (const char* date : {"2024-12-30", "2024-12-31", "2025-01-01"}) {
        clock_->setDate(date);
        DailyProgress::record(date, "RUBY", 5, 5, 100);
    }
    EXPECT_EQ(DailyProgress::currentStreak(), 3);
    clock_->setDate("2025-01-02");
    // Yesterday's puzzle finished a day late keeps nothing going.
    DailyProgress::record("2025-01-01", "BURGLARY", 18, 23, 100);
    EXPECT_EQ(DailyProgress::currentStreak(), 3);
    clock_->setDate("2025-01-03");
    EXPECT_EQ(DailyProgress::currentStreak(), 0);
    DailyProgress::record("2025-01-03", "BRAG", 2, 2, 100);
    DailyProgress::record("2025-01-03", "BULB", 2, 4, 100);
    const DailyStreak::Stats stats = DailyProgress::getStats();
    EXPECT_EQ(stats.played, 4);
    EXPECT_EQ(DailyProgress::currentStreak(), 1);
    EXPECT_EQ(stats.best, 3);
}

// A bonus word scores, but the day's rank and the streak follow the list's
// words' points; a board whose answers were shown moves neither.
TEST_F(DailyProgressTest, BonusWordsAndShownAnswersMoveNoRankOrStreak) {
    clock_->setDate("2025-03-14");
    DailyProgress::record("2025-03-14", "BRAG", 2, 0, 100);
    DailyProgress::record("2025-03-14", "BURGLARY", 18, 0, 100);
    EXPECT_EQ(DailyProgress::getScore("2025-03-14"), 20);
    EXPECT_EQ(DailyProgress::getDayRank("2025-03-14"), 0);
    EXPECT_EQ(DailyProgress::currentStreak(), 0);
    DailyProgress::record("2025-03-14", "BABY", 2, 2, 100);
    EXPECT_EQ(DailyProgress::getDayRank("2025-03-14"), 1);
    EXPECT_EQ(DailyProgress::currentStreak(), 1);

    clock_->setDate("2025-03-15");
    DailyProgress::saveShownAt("2025-03-15", 0);
    DailyProgress::record("2025-03-15", "BULB", 2, 60, 100);
    EXPECT_EQ(DailyProgress::getDayRank("2025-03-15"), -1);
    EXPECT_EQ(DailyProgress::getStats().streak, 1);
    EXPECT_EQ(DailyProgress::getScore("2025-03-15"), 2);
}

// One word's changes reach the store in one write.
TEST_F(DailyProgressTest, AWordIsOneWrite) {
    auto prefs = std::make_unique<septet_test::RecordingPreferenceStore>();
    auto* store = prefs.get();
    scope_->setPrefs(std::move(prefs));
    clock_->setDate("2025-03-14");
    DailyProgress::record("2025-03-14", "BABY", 2, 2, 100);
    EXPECT_EQ(store->writes.size(), 1U);
}

}  // namespace
