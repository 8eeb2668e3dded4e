#include "game/Scripts/PastAnswers.h"

#include <gtest/gtest.h>

#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"

namespace {

const std::vector<std::string> board{"R", "A", "E", "T", "S", "L", "I"};

TEST(PastAnswersTest, FoundThenMissedInBracketsPerLengthWithPangramsStarred) {
    // Words are grouped by length; in a group the found ones come first in alphabetical order,
    // then the missed ones in brackets. REALIST uses all seven letters of the board and gets the
    // star.
    EXPECT_EQ(PastAnswers::panelText("STAR, ARTS", {"TRAILS", "RATS", "REALIST"}, board, "letters", "(missed)"),
              "\n(missed)\n4 letters: ARTS STAR (RATS)\n6 letters: (TRAILS)\n7 letters: (REALIST★)");
}

TEST(PastAnswersTest, EveryWordFoundLeavesNoBrackets) {
    EXPECT_EQ(PastAnswers::panelText("REALIST", {}, board, "letters", "(missed)"), "\n(missed)\n7 letters: REALIST★");
}

// A past puzzle opens to play, its missed words hidden until the player
// asks; then they show for good, the board says so and sells no hint, and
// bonus words stay apart. Today's puzzle offers no answers.
TEST_F(BoardScreenFixture, APastPuzzleShowsItsMissedWordsOnlyWhenAsked) {
    DailyPuzzle::provideBoards("en", {DailyBoard{board, {"ARTS", "REALIST", "STAR", "TRAILS"}}});
    const std::string yesterday = DailyPuzzle::addDays(DailyPuzzle::today(), -1);
    engine::prefs().setString(DailyProgress::wordsKey(yesterday), "STAR, RATS");
    DailyProgress::saveDate(yesterday);
    open(GameMode::Daily);
    EXPECT_EQ(panel(), "\n4 letters: STAR\n\nbonus_word: RATS");
    EXPECT_TRUE(active("Canvas/ButtonShowAnswers"));
    EXPECT_FALSE(active("Canvas/TextAnswersShown"));
    EXPECT_TRUE(active("Canvas/ButtonHelp"));

    tap("Canvas/ButtonShowAnswers");
    EXPECT_EQ(panel(), "\nmissed_words\n4 letters: STAR (ARTS)\n6 letters: (TRAILS)\n7 letters: (REALIST★)"
                       "\n\nbonus_word: RATS");
    EXPECT_FALSE(active("Canvas/ButtonShowAnswers"));
    EXPECT_TRUE(active("Canvas/TextAnswersShown"));
    EXPECT_FALSE(active("Canvas/ButtonHelp"));
    EXPECT_EQ(counter(), "1 / 4");

    // Shown for good: the board opens with them.
    open(GameMode::Daily);
    EXPECT_NE(panel().find("(TRAILS)"), std::string::npos);
    EXPECT_FALSE(active("Canvas/ButtonHelp"));

    DailyProgress::saveDate(DailyPuzzle::today());
    open(GameMode::Daily);
    EXPECT_EQ(panel(), "");
    EXPECT_FALSE(active("Canvas/ButtonShowAnswers"));
    DailyPuzzle::forgetBoards();
}

}  // namespace
