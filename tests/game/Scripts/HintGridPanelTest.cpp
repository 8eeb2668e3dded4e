/*
 * Builds the hint table and the starts text straight from a HintGrid and compares them cell by
 * cell, then works the same panel on an open board. The static calls need no scene. The board
 * tests open a level, tap the button, read the cells as text by their paths, and compare the
 * counts before and after an accepted word.
 */
#include "game/Scripts/HintGridPanel.h"

#include <gtest/gtest.h>

#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"
#include "game/Scripts/PlayedLevel.h"

namespace {

// Not in alphabetical order, so the row order expected below has to come from the grid and not
// from this list.
const std::vector<std::string> board{"R", "A", "E", "T", "S", "L", "I"};

TEST(HintGridPanelTableTest, LaysOutLengthsLettersAndSums) {
    const auto t = HintGridPanel::table(HintGrid({"ARTS", "STAR", "TRAILS", "REALIST", "RATS"}, board));
    // Twelve cells: a corner, ten length columns and the sum. Three lengths fill columns 1 to 3,
    // and the sum keeps its place in column 11.
    EXPECT_EQ(t[0], (std::vector<std::string>{"", "4", "6", "7", "", "", "", "", "", "", "", "Σ"}));
    // The rows in alphabetical order of their letters.
    EXPECT_EQ(t[1], (std::vector<std::string>{"A", "1", "-", "-", "", "", "", "", "", "", "", "1"}));
    // RATS has 4 letters and REALIST 7, so R counts 1 in two columns and 2 in the sum. A dash
    // means no word of a length in use; a blank means the column is unused.
    EXPECT_EQ(t[2], (std::vector<std::string>{"R", "1", "-", "1", "", "", "", "", "", "", "", "2"}));
    EXPECT_EQ(t[3][0], "S");
    EXPECT_EQ(t[4][0], "T");
    // Only four letters start a word, so row 5 is blank, while the sums are still in row 8.
    EXPECT_EQ(t[5], std::vector<std::string>(12));
    EXPECT_EQ(t[8], (std::vector<std::string>{"Σ", "3", "1", "1", "", "", "", "", "", "", "", "5"}));
}

TEST(HintGridPanelTableTest, StartsBreakOnlyAfterASeparator) {
    // A wrapped line may break only at a plain space, which follows a
    // separator: none starts a line.
    const HintGrid grid({"ARTS", "STAR", "TRAILS", "REALIST", "RATS"}, board);
    const struct {
        int perLine;
        const char* text;
    } cases[] = {
        {4, "AR\u00A01\u00A0· RA\u00A01\u00A0· RE\u00A01\u00A0· ST\u00A01\nTR\u00A01"},
        {2, "AR\u00A01\u00A0· RA\u00A01\nRE\u00A01\u00A0· ST\u00A01\nTR\u00A01"},
        {1, "AR\u00A01\nRA\u00A01\nRE\u00A01\nST\u00A01\nTR\u00A01"},
    };
    for (const auto& c : cases) EXPECT_EQ(HintGridPanel::startsText(grid, c.perLine), c.text) << c.perLine;
}

TEST(HintGridPanelTableTest, MoreLengthsThanColumnsShareTheLast) {
    // Eleven lengths, 3 to 13, in ten columns: the last counts 12 and 13.
    std::vector<std::string> words;
    // A followed by n - 1 times R puts every word in the A row, so only the length differs.
    for (std::size_t n = 3; n <= 13; ++n) words.push_back("A" + std::string(n - 1, 'R'));
    const auto t = HintGridPanel::table(HintGrid(words, board));
    EXPECT_EQ(t[0][1], "3");
    // Lengths 3 to 11 take columns 1 to 9, which leaves 12 as the first length of the shared
    // column.
    EXPECT_EQ(t[0][10], "12+");
    EXPECT_EQ(t[1][10], "2");
    // Sharing a column loses no word: both sums count one for each of the eleven lengths.
    EXPECT_EQ(t[1][11], "11");
    EXPECT_EQ(t[8][11], "11");
}

TEST(HintGridPanelTableTest, NoWordLeftLeavesTheTableEmpty) {
    const auto t = HintGridPanel::table(HintGrid({}, board));
    // The Σ headings go too: a row is twelve empty strings, not dashes or zeros.
    for (const auto& row : t) EXPECT_EQ(row, std::vector<std::string>(12));
}

// The panel on the board in each mode with a list: after every accepted
// word its first letter's count at its length, and the total, go down by
// one.
struct ModeCase {
    const char* name;
    GameMode mode;
};

class HintGridPanelBoardTest : public BoardScreenFixture, public ::testing::WithParamInterface<ModeCase> {
protected:
    static std::string cell(int r, int c) {
        return textAt("Canvas/HintGrid/Body/Card/Grid/R" + std::to_string(r) + "C" + std::to_string(c));
    }
    // std::stoi throws on a dash or a blank, so both are read as 0 first.
    static int number(const std::string& text) { return text == "-" || text.empty() ? 0 : std::stoi(text); }
    // The count of words left starting with `letter` at `length`.
    static int countAt(const std::string& letter, std::size_t length) {
        // Skips the headings and sums. A letter or length no longer shown gives 0, the right count
        // once its last word is found.
        for (int r = 1; r < HintGridPanel::rows - 1; ++r) {
            if (cell(r, 0) != letter) continue;
            for (int c = 1; c < HintGridPanel::columns - 1; ++c)
                if (cell(0, c) == std::to_string(length)) return number(cell(r, c));
        }
        return 0;
    }
    static int total() { return number(cell(HintGridPanel::rows - 1, HintGridPanel::columns - 1)); }
};

// GoogleTest finds this by the argument's type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const ModeCase& c, std::ostream* os) { *os << c.name; }

TEST_P(HintGridPanelBoardTest, CountsFollowEveryWordFound) {
    acceptEverything_ = true;
    if (GetParam().mode == GameMode::Daily) {
        DailyPuzzle::provideBoards("en", {DailyBoard{board, {"ARTS", "REALIST", "STAR", "TRAILS"}}});
        DailyProgress::saveDate(DailyPuzzle::today());
    }
    open(GetParam().mode, 0);
    const std::vector<std::string> words = PlayedLevel::stored().words();
    // The loop below reads the first three words without checking the size again.
    ASSERT_GE(words.size(), 3u);
    tap("Canvas/ButtonHintGrid");
    ASSERT_TRUE(active("Canvas/HintGrid/Body"));
    int left = static_cast<int>(words.size());
    EXPECT_EQ(total(), left);
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& word = words[i];
        SCOPED_TRACE(word);
        const std::string first = word.substr(0, 1);
        const int before = countAt(first, word.size());
        // Fails here if the word's row or column was not found, instead of expecting -1 further
        // down.
        ASSERT_GT(before, 0);
        // The panel stays open: the word is typed with the keyboard's keys.
        game().textUser->setText(word);
        game().buttonClickAnswer();
        tick();
        EXPECT_EQ(countAt(first, word.size()), before - 1);
        EXPECT_EQ(total(), --left);
        runFor(1.6f);
    }
    tap("Canvas/HintGrid/Body/Card/ButtonClose");
    EXPECT_FALSE(active("Canvas/HintGrid/Body"));
    // The boards were handed to a static function, so they are dropped here for the tests that
    // follow.
    DailyPuzzle::forgetBoards();
}

INSTANTIATE_TEST_SUITE_P(Modes, HintGridPanelBoardTest,
                         ::testing::Values(ModeCase{"Predefinit", GameMode::Predefinit},
                                           ModeCase{"Random", GameMode::Random}, ModeCase{"Daily", GameMode::Daily}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(BoardScreenFixture, TheBackKeyClosesTheHintGridBeforeLeavingTheBoard) {
    open(GameMode::Predefinit, 0);
    tap("Canvas/ButtonHintGrid");
    ASSERT_TRUE(active("Canvas/HintGrid/Body"));
    engine::ctx().input().pressKey(engine::Key::Escape);
    tick();
    EXPECT_FALSE(active("Canvas/HintGrid/Body"));
    // One press closes the panel and nothing more: the board is still the current scene.
    EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
}

}  // namespace
