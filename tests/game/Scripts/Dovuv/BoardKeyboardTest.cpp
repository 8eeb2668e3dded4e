/*
 * Checks how typed text becomes presses of the board's letter keys. First come the two pure steps:
 * matchUnit, which finds the board unit that the start of a text stands for, and foldTyped, which
 * brings letters to the form the board shows. The screen tests then send text and keys through the
 * engine's input, run a frame and read the word field, the message and the counter. They also
 * cover how typing cuts short the pause after an answer, and the several ways to type the Catalan
 * units L·L and NY.
 */
#include "game/Scripts/Dovuv/BoardKeyboard.h"

#include <gtest/gtest.h>

#include "engine/services/Random.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"

namespace {

using Units = std::vector<std::string>;

// The unit is an index into the board, or -1 when nothing fits. The length is the number of bytes
// used up, so "·" counts 2 and "L·L" counts 4; an unknown character still has its length, which
// lets the caller step over it.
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

// On the first board L and N can only mean the double units, on the second each also has a unit of
// its own, and on the third N begins two units.
const Units withDoubles{"E", "L·L", "NY", "A", "S", "T", "R"};
const Units withSingles{"E", "L", "L·L", "N", "NY", "A", "S"};
const Units twoStartingWithN{"E", "NA", "NY", "A", "S", "T", "R"};

// From "L·LA" the unit L·L is taken with 1 + 2 + 1 = 4 bytes, leaving the A for the next match. A
// whole unit at the start of the text goes before a shorter one: "NY" gives unit 4 on the second
// board, although N is there too.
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
    // The whole text arrives within one frame; tests that need one character a frame call this
    // once for each.
    static void type(const std::string& text) {
        engine::ctx().input().typeText(text);
        tick();
    }
    static void key(engine::Key k) {
        engine::ctx().input().pressKey(k);
        tick();
    }
    // The labels of all seven keys in order, so that one comparison shows whether a key has moved.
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

TEST_F(BoardKeyboardTest, ALetterTypedDuringThePauseEndsItAndStartsTheNextWord) {
    open(GameMode::Predefinit, 0);
    type("arts");
    key(engine::Key::Return);
    EXPECT_EQ(counter(), "1 / 4");
    EXPECT_TRUE(game().isJudging());
    // The next word, typed at once, is judged at once.
    type("sta");
    EXPECT_FALSE(game().isJudging());
    EXPECT_EQ(field(), "STA");
    // The x presses nothing, so Backspace takes away the R before it, and typing r again completes
    // STAR.
    type("rx");
    key(engine::Key::Backspace);
    type("r");
    key(engine::Key::Return);
    EXPECT_EQ(counter(), "2 / 4");
    EXPECT_EQ(GamePref::getPlayerWords(0), "ARTS, STAR");
    // A rejected word's verdict stays while the next one is typed.
    type("tsar");
    key(engine::Key::Return);
    const std::string verdict = message();
    EXPECT_NE(verdict, "");
    type("r");
    EXPECT_EQ(message(), verdict);
    EXPECT_EQ(field(), "R");
}

TEST_F(BoardKeyboardTest, FourWordsTypedInHalfASecondAreAllJudgedAtOnce) {
    // One of the level's four words is already found, so the three accepted words below complete
    // it.
    GamePref::saveNewPlayerWord("ARTS", 0);
    open(GameMode::Predefinit, 0);
    // Four words in 0.4 s, as a fast typist types them.
    const double start = engine::time().time();
    // Each word takes one frame to type, one for Return and four more: 4 × 6 = 24 frames, or 0.4
    // s. TSAR is rejected, yet it asks the dictionary too, hence four queries for three new words.
    for (const char* word : {"tsar", "star", "trails", "realist"}) {
        type(word);
        key(engine::Key::Return);
        tick(4);
    }
    EXPECT_LT(engine::time().time() - start, 0.6);
    EXPECT_EQ(queries_, 4) << "every word asked the dictionary";
    EXPECT_EQ(GamePref::getPlayerWords(0), "ARTS, STAR, TRAILS, REALIST");
    EXPECT_EQ(counter(), "4 / 4");
}

TEST_F(BoardKeyboardTest, ReturnAnswersAWordTappedDuringThePauseAtOnce) {
    open(GameMode::Predefinit, 0);
    answer("ARTS");
    tapWord("STAR");
    EXPECT_TRUE(game().isJudging()) << "taps wait for the pause";
    // Return ends the pause and judges the word that the taps left waiting.
    key(engine::Key::Return);
    EXPECT_EQ(counter(), "2 / 4");
    EXPECT_EQ(GamePref::getPlayerWords(0), "ARTS, STAR");
    // Return with nothing waiting waits for the pause, as before.
    key(engine::Key::Return);
    EXPECT_EQ(message(), "");
    runFor(1.5f);
    EXPECT_EQ(message(), "WORD TOO SHORT");
}

TEST_F(BoardKeyboardTest, SpaceShufflesTheOuterLetters) {
    // A fixed seed, set before the board opens, makes the shuffles the same in each run.
    engine::ctx().setRandom(std::make_unique<engine::RandomSource>(3));
    open(GameMode::Predefinit, 0);
    const std::string first = labels();
    bool moved = false;
    // A shuffle may happen to give the old order again, so up to five are tried. The required
    // letter R must keep its place at index 0 in each of them.
    for (int i = 0; i < 5 && !moved; ++i) {
        key(engine::Key::Space);
        moved = labels() != first;
        EXPECT_EQ(label(0), "R");
    }
    EXPECT_TRUE(moved);
}

TEST_F(BoardKeyboardTest, OnACompleteLevelTheKeyboardDoesNothing) {
    // These are the two words of level 1, stored before the board opens, so it opens as complete.
    GamePref::saveNewPlayerWord("SAC", 1);
    GamePref::saveNewPlayerWord("ACES", 1);
    open(GameMode::Predefinit, 1);
    type("sac");
    EXPECT_EQ(field(), "");
    key(engine::Key::Return);
    EXPECT_EQ(message(), "");
    EXPECT_EQ(textAt("Canvas/TextComplete"), "LEVEL COMPLETE");
}

// On the first board l stands for L·L and n for NY, and the y after it adds nothing more. The
// second board has L and N as units of their own, so a single l or n gives the plain letter, and
// L·L is typed in full.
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

// ---- Typed letters as the board shows them ----

struct FoldCase {
    const char* lang;
    const char* typed;
    const char* folded;
};

void PrintTo(const FoldCase& c, std::ostream* os) { *os << c.lang << " " << c.typed; }

class BoardKeyboardFoldTest : public ::testing::TestWithParam<FoldCase> {};

TEST_P(BoardKeyboardFoldTest, AccentsFoldAndTheAlphabetsOwnLettersStay) {
    EXPECT_EQ(BoardKeyboard::foldTyped(GetParam().typed, GetParam().lang), GetParam().folded);
}

// What folds depends on the language: ñ stays in Spanish and ß in German, while ü becomes U there.
// Ç stays in French, Portuguese and Catalan. The single character ŀ is written out as L and a
// middle dot, but a full stop is left as it is.
INSTANTIATE_TEST_SUITE_P(
    Languages, BoardKeyboardFoldTest,
    ::testing::Values(FoldCase{"es", "está", "ESTA"}, FoldCase{"es", "áàäâ", "AAAA"}, FoldCase{"es", "año", "AÑO"},
                      FoldCase{"es", "Ñandú", "ÑANDU"}, FoldCase{"de", "dünn", "DUNN"}, FoldCase{"de", "Straße", "STRAßE"},
                      FoldCase{"de", "Ärger", "ARGER"}, FoldCase{"fr", "forêt", "FORET"}, FoldCase{"fr", "garçon", "GARÇON"},
                      FoldCase{"pt", "ações", "AÇOES"}, FoldCase{"it", "perché", "PERCHE"},
                      FoldCase{"ca", "plaça", "PLAÇA"}, FoldCase{"ca", "col·lega", "COL·LEGA"},
                      FoldCase{"ca", "coŀlega", "COL·LEGA"}, FoldCase{"ca", "l.l", "L.L"},
                      // No Ç in the Spanish or the English alphabet: the plain C.
                      FoldCase{"es", "ç", "C"}, FoldCase{"en", "façade", "FACADE"},
                      // The dictionary's codes are no letters.
                      FoldCase{"es", "*+?-", "*+?-"}));

TEST_F(BoardKeyboardTest, AccentedLettersPressThePlainKeys) {
    Idioma::saveIdioma("es");
    resources_.set("dics/es", "E,S,T,A,Ñ,O,D;ESTA\n");
    open(GameMode::Predefinit, 0);
    type("está");
    EXPECT_EQ(field(), "ESTA");
    // Folding does not work backwards: ñ has its own key here, and a plain n must not press it.
    type("ñ");
    type("n");  // no N on this board: nothing
    EXPECT_EQ(field(), "ESTAÑ");

    Idioma::saveIdioma("de");
    resources_.set("dics/de", "D,U,N,E,R,S,T;DUNN\n");
    open(GameMode::Predefinit, 0);
    // The board holds one N; typing it twice presses the same key twice.
    type("dü");
    type("nn");
    EXPECT_EQ(field(), "DUNN");
}

// A key "\b" stands for Backspace. The reason also serves as the name of the test, so it must be
// unique and made of letters and digits.
struct CatalanCase {
    const char* why;
    const char* board;
    std::vector<std::string> keys;  // typed one a frame
    const char* field;
};

void PrintTo(const CatalanCase& c, std::ostream* os) { *os << c.why; }

// The fixture is a GoogleTest class already, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BoardKeyboardCatalanTest : public BoardKeyboardTest, public ::testing::WithParamInterface<CatalanCase> {};

TEST_P(BoardKeyboardCatalanTest, ACatalanTypistsSpellingGivesTheBoardsUnits) {
    Idioma::saveIdioma("ca");
    // The word after the semicolon just completes the level line; no answer is given in this test.
    resources_.set("dics/ca", std::string(GetParam().board) + ";SATEL·LIT\n");
    open(GameMode::Predefinit, 0);
    // Each key gets its own frame, so the keyboard has to remember an unfinished unit from one
    // frame to the next.
    for (const std::string& k : GetParam().keys) {
        if (k == "\b")
            key(engine::Key::Backspace);
        else
            type(k);
    }
    EXPECT_EQ(field(), GetParam().field);
}

// Each pair of boards differs in whether the plain letter is there beside the double unit, which
// decides what the first l or n means.
constexpr const char* kLlOnly = "S,A,T,E,L·L,I,O";
constexpr const char* kBothLs = "S,A,T,E,L·L,I,L";
constexpr const char* kNyOnly = "A,NY,E,S,T,I,R";
constexpr const char* kBothNs = "A,NY,E,S,N,I,R";

// With L·L alone, the first l already gives the whole unit, and a dot or second l merely completes
// it; so three l make L·LL·L. With L beside it, l gives L, and the dot and l that follow turn that
// into L·L. After Backspace there is no L left to extend: the dot is ignored and the next l is a
// plain L, giving EL.
INSTANTIATE_TEST_SUITE_P(
    Spellings, BoardKeyboardCatalanTest,
    ::testing::Values(
        CatalanCase{"MiddleDot", kLlOnly, {"s", "a", "t", "e", "l", "·", "l", "i", "t"}, "SATEL·LIT"},
        CatalanCase{"LDotCharacter", kLlOnly, {"s", "a", "t", "e", "ŀ", "l", "i", "t"}, "SATEL·LIT"},
        CatalanCase{"DoubledL", kLlOnly, {"s", "a", "t", "e", "l", "l", "i", "t"}, "SATEL·LIT"},
        CatalanCase{"AtOnce", kLlOnly, {"satel·lit"}, "SATEL·LIT"},
        // A third l starts a new unit.
        CatalanCase{"ThreeLs", kLlOnly, {"l", "l", "l"}, "L·LL·L"},
        // With L on the board too, "ll" is two L, and the middle dot makes L·L.
        CatalanCase{"BothDoubled", kBothLs, {"e", "l", "l", "a"}, "ELLA"},
        CatalanCase{"BothDot", kBothLs, {"s", "a", "t", "e", "l", "·", "l", "i", "t"}, "SATEL·LIT"},
        CatalanCase{"BothLDot", kBothLs, {"e", "ŀ", "l"}, "EL·L"},
        CatalanCase{"NyTyped", kNyOnly, {"a", "n", "y", "s"}, "ANYS"},
        CatalanCase{"NyWithN", kBothNs, {"a", "n", "y", "s"}, "ANYS"},
        CatalanCase{"NWithN", kBothNs, {"a", "n", "e", "s"}, "ANES"},
        // An erased unit is not completed by what comes next.
        CatalanCase{"AfterErase", kBothLs, {"e", "l", "\b", "·", "l"}, "EL"}),
    [](const auto& p) { return std::string(p.param.why); });

}  // namespace
