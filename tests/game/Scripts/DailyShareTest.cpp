/*
 * Checks the text that shares a daily result: its exact layout, and that it gives away no word of
 * the board. The first cases fill a Result by hand and call the text functions directly. The board
 * cases open the real screen, where one plays a word, taps the share button and reads the
 * clipboard.
 */
#include "game/Scripts/DailyShare.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"

namespace {

// The cast matters: toupper() is undefined for negative values, which the UTF-8 bytes of "·" and
// "■" are where char is signed.
std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

TEST(DailyShareTextTest, NamesTheGameLanguageDateRankScoreAndCountWithASquarePerRank) {
    engine::ScopedContext scope;
    scope->setLog(std::make_unique<engine::MemoryLogSink>());
    const DailyShare::Result result{"Septet", "EN", "2025-03-14", 3, 38, 12, 32};
    EXPECT_EQ(DailyShare::text(result, {"TRAILS"}), "Septet · EN · 2025-03-14\nrank_3 · 38 · 12/32\n■■■□□□□□□");
}

TEST(DailyShareTextTest, ARankNameThatIsAWordOfTheBoardGivesItsPlace) {
    engine::ScopedContext scope;
    scope->setLog(std::make_unique<engine::MemoryLogSink>());
    // Ranks count from 0, so rank 3 is the fourth of ten, while the bar fills three of its nine
    // squares.
    const DailyShare::Result result{"Septet", "EN", "2025-03-14", 3, 38, 12, 32};
    // Without translations a rank's name is its tag, "rank_3": the word RANK.
    EXPECT_EQ(DailyShare::text(result, {"RANK"}), "Septet · EN · 2025-03-14\n4/10 · 38 · 12/32\n■■■□□□□□□");
    // Case is ignored, but only whole words count: "Ranked" doesn't hold RANK.
    EXPECT_TRUE(DailyShare::holdsAWord("Rank of Ärger", {"ÄRGER"}));
    EXPECT_FALSE(DailyShare::holdsAWord("Ranked", {"RANK"}));
}

class DailyShareBoardTest : public BoardScreenFixture {
protected:
    void TearDown() override { DailyPuzzle::forgetBoards(); }
};

// The board's words include short ones (ARTS, STAR) that a text could
// hold by accident in any case.
TEST_F(DailyShareBoardTest, TheSharedTextHoldsNoWordOfTheBoard) {
    const DailyBoard board{{"R", "A", "E", "T", "S", "L", "I"}, {"ARTS", "REALIST", "STAR", "TRAILS"}};
    // Board and date have to be set before open(), which builds the screen from them.
    DailyPuzzle::provideBoards("en", {board});
    DailyProgress::saveDate(DailyPuzzle::today());
    acceptEverything_ = true;
    open(GameMode::Daily);
    ASSERT_TRUE(active("Canvas/ButtonShare"));
    game().textUser->setText("REALIST");
    game().buttonClickAnswer();
    runFor(1.6f);
    tap("Canvas/ButtonShare");
    const std::string shared = engine::ctx().clipboard().text();
    // One word of four is found. Without these checks an empty clipboard would pass the search
    // below.
    ASSERT_NE(shared.find("1/4"), std::string::npos) << shared;
    ASSERT_NE(shared.find("■"), std::string::npos) << shared;
    for (const std::string& word : board.words) EXPECT_EQ(upper(shared).find(word), std::string::npos) << word << "\n" << shared;
    // The letters in board order, RAETSLI, must not show up either.
    std::string letters;
    for (const std::string& l : board.letters) letters += l;
    EXPECT_EQ(upper(shared).find(letters), std::string::npos);
}

TEST_F(DailyShareBoardTest, OtherBoardsHaveNoShareButton) {
    open(GameMode::Predefinit, 0);
    EXPECT_FALSE(active("Canvas/ButtonShare"));
    open(GameMode::Random);
    EXPECT_FALSE(active("Canvas/ButtonShare"));
}

}  // namespace
