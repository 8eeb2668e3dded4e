#include "game/Scripts/PlayedLevel.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "game/Scripts/GamePref.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "support/MemoryLog.h"

namespace {

// Two English levels, the second with two words, and a random level of
// two words, on the installed context; its log kept in memory.
void installLevels() {
    septet_test::installMemoryLog(engine::ctx());
    installLevelResources().set("dics/en", "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n"
                                           "D,A,I,P,R,S,T;DART,DARTS\n");
    Idioma::saveIdioma("en");
    GamePref::saveRandomNivell("DAIPRST", "DART,DARTS");
}

// The stored mode names the level; each records its own words and score.
TEST(PlayedLevelTest, TheStoredModeNamesTheLevelThatRecordsTheWords) {
    struct Case {
        const char* name;
        GameMode mode;
        bool hasList;
        int target;
    };
    const Case cases[] = {
        {"the second predefined level", GameMode::Predefinit, true, 2},
        {"the random level", GameMode::Random, true, 2},
        {"a new board", GameMode::New, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ScopedContext scope;
        installLevels();
        GamePref::saveGameMode(c.mode);
        GamePref::saveNivell(1);
        const PlayedLevel level = PlayedLevel::stored();
        EXPECT_EQ(level.mode(), c.mode);
        EXPECT_EQ(level.hasList(), c.hasList);
        EXPECT_EQ(level.target(), c.target);

        level.record("DART", 4);
        EXPECT_EQ(level.found(), c.hasList ? 1 : 0);
        EXPECT_EQ(level.score(), c.hasList ? 4 : 0);
        EXPECT_EQ(level.foundWords().find("DART") != std::string::npos, c.hasList);
        EXPECT_FALSE(level.complete());

        level.record("DARTS", 5);
        EXPECT_EQ(level.complete(), c.hasList);
    }
}

// The daily puzzle keeps its words under its date, apart from the levels;
// without a dictionary it has no words to find.
TEST(PlayedLevelTest, TheDailyPuzzleKeepsItsWordsUnderItsDate) {
    engine::ScopedContext scope;
    installLevels();
    GamePref::saveGameMode(GameMode::Daily);
    engine::prefs().setString("dailyDate", "2025-03-14");
    const PlayedLevel level = PlayedLevel::stored();
    EXPECT_TRUE(level.hasList());
    EXPECT_EQ(level.date(), "2025-03-14");
    EXPECT_EQ(level.target(), 0);
    level.record("DART", 4);
    EXPECT_EQ(level.foundWords(), "DART");
    EXPECT_EQ(level.score(), 4);
    EXPECT_EQ(engine::prefs().getString("dailyWords_en_2025-03-14", ""), "DART");
    EXPECT_EQ(PlayedLevel::daily("2025-03-15").found(), 0);
    EXPECT_EQ(PlayedLevel::predefined(1).found(), 0);
}

// A predefined level and the random level keep their words apart.
TEST(PlayedLevelTest, LevelsKeepTheirWordsApart) {
    engine::ScopedContext scope;
    installLevels();
    const PlayedLevel first = PlayedLevel::predefined(0);
    const PlayedLevel random = PlayedLevel::random("DAIPRST");
    first.record("STAR", 4);
    EXPECT_EQ(first.found(), 1);
    EXPECT_EQ(random.found(), 0);
    EXPECT_EQ(PlayedLevel::predefined(1).found(), 0);
    EXPECT_EQ(first.nivell(), 0);
    EXPECT_EQ(PlayedLevel::predefined(1).nivell(), 1);
}

}  // namespace
