/*
 * Checks the panel of past answers, first as text from PastAnswers::panelText, then on the daily
 * board, where yesterday's puzzle shows its missed words and today's shows nothing.
 */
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

TEST_F(BoardScreenFixture, YesterdaysPuzzleShowsItsMissedWordsAndTodaysDoesNot) {
    DailyPuzzle::provideBoards("en", {DailyBoard{board, {"ARTS", "REALIST", "STAR", "TRAILS"}}});
    const std::string yesterday = DailyPuzzle::addDays(DailyPuzzle::today(), -1);
    engine::prefs().setString(DailyProgress::wordsKey(yesterday), "STAR");
    DailyProgress::saveDate(yesterday);
    open(GameMode::Daily);
    EXPECT_EQ(panel(), "\nmissed_words\n4 letters: STAR (ARTS)\n6 letters: (TRAILS)\n7 letters: (REALIST★)");
    DailyProgress::saveDate(DailyPuzzle::today());
    open(GameMode::Daily);
    EXPECT_EQ(panel(), "");
    // Drops the board provided above, so that it does not reach later tests.
    DailyPuzzle::forgetBoards();
}

}  // namespace
