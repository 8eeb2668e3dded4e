#include "game/Scripts/Dovuv/BoardKeyboard.h"

#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"

namespace {

using Units = std::vector<std::string>;

struct MatchCase {
    const char* typed;
    Units units;
    int unit;
    std::size_t length;
};

void PrintTo(const MatchCase& c, std::ostream* os) { *os << c.typed; }

class BoardKeyboardMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(BoardKeyboardMatchTest, ATypedCharacterStandsForOneBoardUnit) {
    const BoardKeyboard::Match match = BoardKeyboard::matchUnit(GetParam().typed, GetParam().units);
    EXPECT_EQ(match.unit, GetParam().unit);
    EXPECT_EQ(match.length, GetParam().length);
}

const Units withDoubles{"E", "L·L", "NY", "A", "S", "T", "R"};
const Units withSingles{"E", "L", "L·L", "N", "NY", "A", "S"};
const Units twoStartingWithN{"E", "NA", "NY", "A", "S", "T", "R"};

INSTANTIATE_TEST_SUITE_P(
    Boards, BoardKeyboardMatchTest,
    ::testing::Values(MatchCase{"T", withDoubles, 5, 1}, MatchCase{"X", withDoubles, -1, 1},
                      // The one unit that begins with the character.
                      MatchCase{"L", withDoubles, 1, 1}, MatchCase{"N", withDoubles, 2, 1},
                      MatchCase{"Y", withDoubles, -1, 1}, MatchCase{"·", withDoubles, -1, 2},
                      // A whole unit typed at once.
                      MatchCase{"L·LA", withDoubles, 1, 4}, MatchCase{"NYA", withDoubles, 2, 2},
                      // A unit of its own wins over a longer one that begins alike.
                      MatchCase{"L", withSingles, 1, 1}, MatchCase{"N", withSingles, 3, 1},
                      MatchCase{"L·L", withSingles, 2, 4}, MatchCase{"NY", withSingles, 4, 2},
                      // Two units begin with N: nothing.
                      MatchCase{"N", twoStartingWithN, -1, 1}, MatchCase{"", withDoubles, -1, 0},
                      MatchCase{"ÇA", Units{"Ç", "A"}, 0, 2}));

class BoardKeyboardTest : public BoardScreenFixture {
protected:
    static void type(const std::string& text) {
        engine::ctx().input().typeText(text);
        tick();
    }
    static void key(engine::Key k) {
        engine::ctx().input().pressKey(k);
        tick();
    }
    static std::string labels() {
        std::string all;
        for (int i = 0; i < 7; ++i) all += label(i);
        return all;
    }
};

TEST_F(BoardKeyboardTest, TypingPressesTheLetterKeysOfTheBoard) {
    open(GameMode::Predefinit, 0);
    type("st");
    type("Ax");  // X is not on the board
    type("R");
    EXPECT_EQ(field(), "STAR");
    key(engine::Key::Backspace);
    EXPECT_EQ(field(), "STA");
}

TEST_F(BoardKeyboardTest, ReturnAnswersAndNothingIsTypedWhileTheAnswerIsJudged) {
    open(GameMode::Predefinit, 0);
    type("star");
    key(engine::Key::Return);
    EXPECT_EQ(counter(), "1 / 4");
    const std::string order = labels();
    type("a");
    key(engine::Key::Backspace);
    key(engine::Key::Space);
    EXPECT_EQ(field(), "STAR");
    EXPECT_EQ(labels(), order);

    runFor(1.5f);
    type("rats");
    EXPECT_EQ(field(), "RATS");
}

TEST_F(BoardKeyboardTest, SpaceShufflesTheOuterLetters) {
    engine::ctx().setRandom(std::make_unique<engine::RandomSource>(3));
    open(GameMode::Predefinit, 0);
    const std::string first = labels();
    bool moved = false;
    for (int i = 0; i < 5 && !moved; ++i) {
        key(engine::Key::Space);
        moved = labels() != first;
        EXPECT_EQ(label(0), "R");
    }
    EXPECT_TRUE(moved);
}

TEST_F(BoardKeyboardTest, OnACompleteLevelLettersAreOffAndReturnStillAnswers) {
    GamePref::saveNewPlayerWord("SAC", 1);
    GamePref::saveNewPlayerWord("ACES", 1);
    open(GameMode::Predefinit, 1);
    type("sac");
    EXPECT_EQ(field(), "");
    key(engine::Key::Return);
    EXPECT_EQ(message(), "WORD TOO SHORT");
}

TEST_F(BoardKeyboardTest, CatalanUnitsOfTwoLettersAreTypedByTheirFirstLetter) {
    Idioma::saveIdioma("ca");
    resources_.set("dics/ca", "E,L·L,NY,A,S,T,R;ESTELLA\nE,L,L·L,N,NY,A,S;ELLA\n");
    open(GameMode::Predefinit, 0);
    type("e");
    type("l");
    type("n");
    type("y");
    EXPECT_EQ(field(), "EL·LNY");

    open(GameMode::Predefinit, 1);
    type("e");
    type("l");
    type("l·l");
    type("n");
    EXPECT_EQ(field(), "ELL·LN");
}

}  // namespace
