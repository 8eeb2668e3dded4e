/*
 * Checks the rank bar first as plain arithmetic, then on a running board. The arithmetic covers
 * where the marks stand, how far the bar fills between two ranks and when a new rank counts as
 * news. The board tests open a daily puzzle worth 27 points, submit words through the text field
 * and read label, marks and banner back from the Canvas. The boards must be provided and the date
 * saved before the screen opens.
 */
#include "game/Scripts/RankBar.h"

#include <gtest/gtest.h>

#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"
#include "game/Scripts/PulseAnimation.h"
#include "game/Scripts/RankLadder.h"

namespace {

TEST(RankBarTest, MarksAreEvenlySpacedFromEndToEnd) {
    EXPECT_FLOAT_EQ(RankBar::markAt(0), 0.0f);
    EXPECT_FLOAT_EQ(RankBar::markAt(RankLadder::top), 1.0f);
    for (int r = 1; r <= RankLadder::top; ++r)
        EXPECT_NEAR(RankBar::markAt(r) - RankBar::markAt(r - 1), 1.0f / RankLadder::top, 1e-6f) << r;
}

TEST(RankBarTest, FillsWholeStepsAndThePartToTheNextRank) {
    // On 100 points the ranks start at 0, 2, 5, 8, 15, 25, 40, 50, 70, 100.
    struct Case {
        int score;
        float fill;
    };
    // There are nine steps between ranks 0 and 9. A score of 60 lies halfway from 50 (rank 7) to
    // 70 (rank 8), hence 7.5 steps; 120 is past the maximum and stays at a full bar.
    const float step = 1.0f / RankLadder::top;
    const Case cases[] = {{0, 0.0f},           {1, step / 2},    {2, step},     {5, 2 * step},
                          {60, 7.5f * step},    {70, 8 * step},   {85, 8.5f * step}, {100, 1.0f},
                          {120, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(RankBar::fillOf(c.score, 100), c.fill, 1e-5f) << c.score;
    // A board without points stays at the start.
    EXPECT_FLOAT_EQ(RankBar::fillOf(5, 0), 0.0f);
}

TEST(RankBarTest, CelebratesEachNewRankOnceAndNotTheRankItOpenedAt) {
    RankBar bar;
    // The first call only sets the rank to compare with, so it reports nothing even though 2 is
    // above 0. Later calls return true just when the rank rises; repeating a rank or falling from
    // 5 to 4 returns false.
    EXPECT_FALSE(bar.advance(2));
    EXPECT_FALSE(bar.advance(2));
    EXPECT_TRUE(bar.advance(3));
    EXPECT_FALSE(bar.advance(3));
    EXPECT_TRUE(bar.advance(5));
    EXPECT_FALSE(bar.advance(4));
}

class RankBarBoardTest : public BoardScreenFixture {
protected:
    void openDaily() {
        acceptEverything_ = true;
        // ARTS 2, STAR 2, TRAILS 6, the pangram REALIST 17: 27 points.
        DailyPuzzle::provideBoards("en", {DailyBoard{{"R", "A", "E", "T", "S", "L", "I"}, {"ARTS", "REALIST", "STAR", "TRAILS"}}});
        DailyProgress::saveDate(DailyPuzzle::today());
        open(GameMode::Daily);
        // This frame lets the bar take in the rank it opens at, before a test says its first word.
        tick();
    }
    void TearDown() override { DailyPuzzle::forgetBoards(); }
    // Puts the whole word in the field instead of tapping keys, submits it, and ticks once so that
    // the bar and banner reflect the new score.
    static void say(const std::string& word) {
        game().textUser->setText(word);
        game().buttonClickAnswer();
        tick();
    }
    static std::string rank() { return textAt("Canvas/RankBar/TextRank"); }
    static bool banner() { return active("Canvas/RankBanner"); }
};

TEST_F(RankBarBoardTest, TheDailyBoardShowsTheRankInPlaceOfTheCompletionBarAndCelebratesOnce) {
    openDaily();
    EXPECT_TRUE(active("Canvas/RankBar"));
    EXPECT_FALSE(active("Canvas/Bar"));
    EXPECT_EQ(rank(), "rank_0");
    EXPECT_FALSE(banner());
    // Rank 2 starts at 5 % of 27, 1.35 rounded up to 2, and rank 3 at 2.16 rounded up to 3. The
    // word therefore skips rank 1, and a single banner names the rank reached.
    say("ARTS");  // 2 of 27: 7 %, rank 2
    EXPECT_EQ(rank(), "rank_2");
    EXPECT_TRUE(banner());
    EXPECT_EQ(textAt("Canvas/RankBanner/Text"), "new_rank  rank_2");
    EXPECT_TRUE(at("Canvas/RankBar/TextRank").getComponent<PulseAnimation>()->enabled());
    runFor(1.7f);
    EXPECT_FALSE(banner());
    EXPECT_FALSE(at("Canvas/RankBar/TextRank").getComponent<PulseAnimation>()->enabled());
    // Ending the pulse must also restore the label's size, not leave it partly swollen.
    EXPECT_FLOAT_EQ(at("Canvas/RankBar/TextRank").transform().localScale.x, 1.0f);
    for (int r = 0; r <= RankLadder::top; ++r) {
        const engine::Image& mark = *at("Canvas/RankBar/Track/Mark" + std::to_string(r)).getComponent<engine::Image>();
        // At rank 2, marks 0 to 2 are dark and have no outline, while marks 3 to 9 are light and
        // outlined.
        EXPECT_EQ(mark.color().r > 0.5f, r > 2) << r;
        EXPECT_EQ(mark.outlineWidth() > 0.0f, r > 2) << r << ": a rank ahead is a ring, a reached one a dot";
    }
    // Rank 4 would need 4.05 points, rounded up to 5.
    say("STAR");  // 4 of 27: 14 %, rank 3
    EXPECT_TRUE(banner());
    runFor(1.7f);
    // Reopened at rank 3: no celebration for the rank it opens at.
    open(GameMode::Daily);
    tick();
    EXPECT_EQ(rank(), "rank_3");
    EXPECT_FALSE(banner());
}

// Bonus words score but move no rank; the marks carry their points, the
// next rank says what it needs, and the top rank, reached with the last
// listed word, is celebrated as every new rank is.
TEST_F(RankBarBoardTest, BonusWordsMoveNoRankAndTheTopRankIsCelebrated) {
    openDaily();
    EXPECT_EQ(textAt("Canvas/RankBar/Thresholds/Points0"), "0");
    // 2 % of 27 points is 0.54: one point; the top needs every point.
    EXPECT_EQ(textAt("Canvas/RankBar/Thresholds/Points1"), "1");
    EXPECT_EQ(textAt("Canvas/RankBar/Thresholds/Points9"), "27");
    EXPECT_EQ(textAt("Canvas/RankBar/TextNext"), "to_next_rank");
    for (const char* bonus : {"RAIL", "TSAR", "RATS", "LAIRS"}) {
        say(bonus);
        runFor(1.6f);
    }
    // Three four-letter words at 2 points and LAIRS at 5. If these 11 points counted for the rank
    // it would be 6, which starts at 40 % of 27, 10.8 rounded up to 11.
    EXPECT_EQ(score(), "11");
    EXPECT_EQ(rank(), "rank_0");
    EXPECT_EQ(counter(), "0 / 4");
    for (const char* word : {"ARTS", "STAR", "TRAILS"}) {
        say(word);
        runFor(1.6f);
    }
    // 10 of 27 points: 37 %.
    EXPECT_EQ(rank(), "rank_5");
    // Adds 17 to the 10 listed points, making exactly 27, so the rank jumps from 5 straight to 9
    // and no next rank is left to announce.
    say("REALIST");
    EXPECT_EQ(rank(), "rank_9");
    EXPECT_TRUE(banner());
    EXPECT_EQ(textAt("Canvas/RankBanner/Text"), "new_rank  rank_9");
    EXPECT_EQ(textAt("Canvas/RankBar/TextNext"), "");
}

TEST_F(BoardScreenFixture, APredefinedLevelKeepsItsCompletionBarAndHasNoRank) {
    open(GameMode::Predefinit, 0);
    tick();
    EXPECT_FALSE(active("Canvas/RankBar"));
    EXPECT_TRUE(active("Canvas/Bar"));
}

TEST_F(BoardScreenFixture, TheRandomLevelShowsItsRank) {
    open(GameMode::Random);
    tick();
    EXPECT_TRUE(active("Canvas/RankBar"));
    EXPECT_EQ(textAt("Canvas/RankBar/TextRank"), "rank_0");
}

}  // namespace
