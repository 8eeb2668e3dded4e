/*
 * Checks how LettersGame turns numbers into letters, fills a board for each game mode and shuffles
 * it. A frequency table gives each letter a range within 0 to 9999, with the vowels first, so one
 * limit separates the two kinds. New boards are drawn from these ranges with at most three vowels
 * and five consonants; the other modes tested take their letters from the level resources or the
 * stored random level, or leave the board unset. The random source has a fixed seed where boards
 * are drawn or shuffled.
 */
#include "game/Scripts/LettersGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/services/Log.h"
#include "game/Scripts/GamePref.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

namespace {

using Strings = std::vector<std::string>;

// The same five vowels serve all languages; letters such as Y, Ç and ß count as consonants.
const std::set<std::string> kVowelLetters{"A", "E", "I", "O", "U"};

int vowelsOn(const Strings& board) {
    return static_cast<int>(std::count_if(board.begin(), board.end(), [](const std::string& l) { return kVowelLetters.count(l) > 0; }));
}

class LettersGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        Logs::setDebug(false);
        scope_->setLog(std::make_unique<engine::MemoryLogSink>());
        // The fixed seed repeats the same sequence of draws in each run, so a failure can be
        // reproduced.
        scope_->setRandom(std::make_unique<engine::RandomSource>(20240611));
        Idioma::saveIdioma("en");
    }

    engine::ScopedContext scope_;
    LevelResources& resources_ = installLevelResources();
};

// ---- Frequency tables ----

struct LetterCase {
    const char* lang;
    int number;
    const char* letter;
};

void PrintTo(const LetterCase& c, std::ostream* os) { *os << c.lang << " " << c.number; }

// Needs no seed, because looking a number up involves no chance.
class LettersGameTableTest : public ::testing::TestWithParam<LetterCase> {
protected:
    engine::ScopedContext scope_;
};

TEST_P(LettersGameTableTest, NumberYieldsTheLetterOfItsRange) {
    scope_->setLog(std::make_unique<engine::MemoryLogSink>());
    Idioma::saveIdioma(GetParam().lang);
    // The static call is given the language, while the member call uses the current one; both must
    // read the same table.
    EXPECT_EQ(LettersGame::getLetterArray(GetParam().number, GetParam().lang), GetParam().letter);
    EXPECT_EQ(LettersGame(Strings{}).getLetterArray(GetParam().number), GetParam().letter);
}

// The cases sit on both sides of a border: in English 850 is the last number of A and 851 the
// first of E. Some ranges hold a single number, such as 5943 for the Spanish K, and would be lost
// by an error of one. Numbers out of range and languages without a table give A.
INSTANTIATE_TEST_SUITE_P(
    RangeEdges, LettersGameTableTest,
    ::testing::Values(LetterCase{"en", 0, "A"}, LetterCase{"en", 850, "A"}, LetterCase{"en", 851, "E"},
                      LetterCase{"en", 3800, "U"}, LetterCase{"en", 3801, "B"}, LetterCase{"en", 9973, "Y"},
                      LetterCase{"en", 9974, "Z"}, LetterCase{"en", 9999, "Z"}, LetterCase{"es", 5942, "J"},
                      LetterCase{"es", 5943, "K"}, LetterCase{"es", 5944, "L"}, LetterCase{"es", 7427, "Ñ"},
                      LetterCase{"es", 7457, "Ñ"}, LetterCase{"ca", 5434, "Ç"}, LetterCase{"ca", 5782, "D"},
                      LetterCase{"ca", 5783, "G"}, LetterCase{"ca", 6066, "J"}, LetterCase{"ca", 6067, "K"},
                      LetterCase{"ca", 6068, "K"}, LetterCase{"ca", 6664, "L·L"}, LetterCase{"ca", 7534, "NY"},
                      LetterCase{"ca", 9947, "V"}, LetterCase{"ca", 9948, "W"}, LetterCase{"ca", 9949, "X"},
                      LetterCase{"nl", 7619, "P"}, LetterCase{"nl", 7620, "Q"}, LetterCase{"nl", 7621, "R"},
                      LetterCase{"de", 9974, "Z"}, LetterCase{"de", 9975, "ß"}, LetterCase{"de", 9999, "ß"},
                      LetterCase{"it", 9890, "Y"}, LetterCase{"it", 9891, "Z"}, LetterCase{"pt", 5135, "U"},
                      LetterCase{"pt", 5136, "B"}, LetterCase{"fr", 4440, "U"}, LetterCase{"fr", 4441, "B"},
                      // Outside 0..9999, and in a language without a table.
                      LetterCase{"en", -1, "A"}, LetterCase{"de", 10000, "A"}, LetterCase{"ru", 5000, "A"},
                      LetterCase{"hu", 9999, "A"}));

// A language and the last number that still gives a vowel.
struct LimitCase {
    const char* lang;
    int limit;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.lang; }

class LettersGameLimitTest : public ::testing::TestWithParam<LimitCase> {
protected:
    void SetUp() override { scope_->setLog(std::make_unique<engine::MemoryLogSink>()); }
    engine::ScopedContext scope_;
};

// The vowels own exactly the numbers up to the limit, the ranges follow the
// alphabet's order, and every letter but the Catalan F is reachable.
TEST_P(LettersGameLimitTest, VowelsEndAtTheLimitAndEveryLetterHasARange) {
    const std::string lang = GetParam().lang;
    Idioma::saveIdioma(lang);
    EXPECT_EQ(LettersGame::getLimitVocal(lang), GetParam().limit);
    EXPECT_EQ(LettersGame(Strings{}).getLimitVocal(), GetParam().limit);
    // Without a table there are no ranges to walk through, just the fallback limit checked above.
    if (!LettersGame::hasFrequencyTable(lang)) return;

    const auto alphabet = LettersGame::alphabetOf(lang);
    std::set<std::string> reached;
    std::size_t previous = 0;
    for (int n = 0; n <= LettersGame::kMaxNumber; ++n) {
        const std::string letter = LettersGame::getLetterArray(n, lang);
        // The position of the letter in the alphabet. A letter that is not found gives the size of
        // the alphabet, which the next check rejects.
        const auto at = static_cast<std::size_t>(std::find(alphabet.begin(), alphabet.end(), letter) - alphabet.begin());
        ASSERT_LT(at, alphabet.size()) << n;
        // Since the position never goes back, the numbers of each letter form one unbroken range.
        ASSERT_GE(at, previous) << n;
        // Checked in both directions: each number up to the limit gives a vowel and none above it
        // does.
        ASSERT_EQ(kVowelLetters.count(letter) > 0, n <= GetParam().limit) << n;
        previous = at;
        reached.insert(letter);
    }
    // The Catalan alphabet lists F, but no number leads to it, so one letter fewer is reached.
    const std::size_t unreachable = lang == "ca" ? 1 : 0;
    EXPECT_EQ(reached.size(), alphabet.size() - unreachable);
    if (lang == "ca") {
        EXPECT_EQ(reached.count("F"), 0u);
    }
}

// Russian and Hungarian have no table and report 3800, the same limit as English.
INSTANTIATE_TEST_SUITE_P(Languages, LettersGameLimitTest,
                         ::testing::Values(LimitCase{"ca", 5003}, LimitCase{"de", 3911}, LimitCase{"en", 3800},
                                           LimitCase{"es", 4462}, LimitCase{"fr", 4440}, LimitCase{"it", 4835},
                                           LimitCase{"nl", 4053}, LimitCase{"pt", 5135}, LimitCase{"ru", 3800},
                                           LimitCase{"hu", 3800}));

// ---- Boards by game mode ----

TEST_F(LettersGameTest, APredefinedBoardIsTheResourceLine) {
    resources_.set("dics/en", "E,J,A,V,L,P,I;JAVA\nR,A,E,T,S,L,I;ARTS,STAR");
    // Levels count from 0, so level 1 is the second line of the resource.
    GamePref::saveNivell(1);
    const LettersGame board(GameMode::Predefinit);
    EXPECT_EQ(board.letters, (Strings{"R", "A", "E", "T", "S", "L", "I"}));
    EXPECT_EQ(board.NUM_LETTERS, 7);
}

TEST_F(LettersGameTest, APredefinedLevelThatDoesNotExistGivesNoBoard) {
    resources_.set("dics/en", "E,J,A,V,L,P,I;JAVA\nR,A,E;ARTS");
    // Level 1 has three letters instead of seven, and level 2 lies beyond the last line. Both
    // leave the board empty rather than partly filled.
    for (int n : {1, 2}) {
        GamePref::saveNivell(n);
        EXPECT_TRUE(LettersGame(GameMode::Predefinit).letters.empty()) << n;
    }
}

TEST_F(LettersGameTest, ARandomBoardIsTheIdentifiersCharacters) {
    Idioma::saveIdioma("ca");
    // Nothing is stored yet, so this is the starting level for Catalan. The order of the
    // identifier is kept, with the required letter first.
    EXPECT_EQ(LettersGame(GameMode::Random).letters, (Strings{"E", "A", "I", "J", "L", "P", "V"}));
    GamePref::saveRandomNivell("ÇAEILST", "CEL");
    // Ç takes two bytes in UTF-8 but must become one letter, or the board would have eight
    // entries.
    EXPECT_EQ(LettersGame(GameMode::Random).letters, (Strings{"Ç", "A", "E", "I", "L", "S", "T"}));
    Idioma::saveIdioma("de");
    // German has no starting level, so the identifier is empty and so is the board.
    EXPECT_TRUE(LettersGame(GameMode::Random).letters.empty());
}

TEST_F(LettersGameTest, ADailyBoardIsLeftUnset) { EXPECT_TRUE(LettersGame(GameMode::Daily).letters.empty()); }

class LettersGameDrawTest : public LettersGameTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LettersGameDrawTest, ANewBoardHasSevenDistinctLettersTwoOrThreeOfThemVowels) {
    const std::string lang = GetParam();
    Idioma::saveIdioma(lang);
    // The letters are checked against the alphabet that the draw really uses, which is English
    // where the language has no table.
    const std::string tableLang = LettersGame::hasFrequencyTable(lang) ? lang : "en";
    const auto alphabet = LettersGame::alphabetOf(tableLang);
    std::set<int> vowelCounts;
    for (int round = 0; round < 300; ++round) {
        const LettersGame board(GameMode::New);
        ASSERT_EQ(board.letters.size(), 7u);
        // A set drops repeats, so seven entries mean seven different letters.
        ASSERT_EQ(std::set<std::string>(board.letters.begin(), board.letters.end()).size(), 7u);
        for (const std::string& l : board.letters) {
            ASSERT_NE(std::find(alphabet.begin(), alphabet.end(), l), alphabet.end()) << l;
            ASSERT_FALSE(lang == "ca" && l == "F");
        }
        const int vowels = vowelsOn(board.letters);
        // Seven letters with at most five consonants leave at least two vowels, and the vowels
        // themselves stop at three.
        ASSERT_GE(vowels, 2);
        ASSERT_LE(vowels, 3);
        // The counters must agree with the letters actually placed, since they decide when a kind
        // is full.
        ASSERT_EQ(board.nVocals, vowels);
        ASSERT_EQ(board.nConsonants, 7 - vowels);
        vowelCounts.insert(vowels);
    }
    // Over 300 boards both splits must turn up, 2 vowels with 5 consonants and 3 with 4; a draw
    // that always gave one of them would pass the checks above.
    EXPECT_EQ(vowelCounts, (std::set<int>{2, 3}));
}

// A language without a frequency table draws English letters instead of
// looking for ever for a second letter that is not A.
INSTANTIATE_TEST_SUITE_P(Languages, LettersGameDrawTest,
                         ::testing::Values("ca", "de", "en", "es", "fr", "it", "nl", "pt", "ru", "hu"));

TEST_F(LettersGameTest, AFullKindPlacesALetterOfTheOtherKind) {
    // Seven empty places and counters at zero, as before a draw, so that letters can be placed one
    // by one.
    LettersGame board(Strings(7, ""));
    // Three vowels' numbers: A, E, I.
    for (int i : {0, 1, 2}) board.putLetter(i, 850 * i, true, true);
    // The vowels have to be full here, or the next call would not reach the case being tested.
    ASSERT_EQ(board.nVocals, 3);
    board.putLetter(3, 3000, true, true);  // O's number, but the vowels are full
    EXPECT_EQ(board.nVocals, 3);
    EXPECT_EQ(board.nConsonants, 1);
    // The counters alone could be right with a wrong letter in place, so the letter itself is
    // checked too.
    EXPECT_EQ(kVowelLetters.count(board.letters[3]), 0u);

    // The mirrored case on a new board: five consonants fill their kind, and the sixth number must
    // give a vowel.
    LettersGame consonants(Strings(7, ""));
    for (int i = 0; i < 5; ++i) consonants.putLetter(i, 3801 + 300 * i, true, true);  // B D G L N
    ASSERT_EQ(consonants.nConsonants, 5);
    consonants.putLetter(5, 9999, true, true);  // Z's number, but the consonants are full
    EXPECT_EQ(consonants.nConsonants, 5);
    EXPECT_EQ(consonants.nVocals, 1);
    EXPECT_EQ(kVowelLetters.count(consonants.letters[5]), 1u);
}

TEST_F(LettersGameTest, ARepeatedLetterIsDrawnAgainOfTheSameKind) {
    LettersGame board(Strings(7, ""));
    // Number 0 gives A both times. The second A is already on the board, so another vowel has to
    // take its place, and the count of vowels still rises to 2.
    board.putVocal(0, 0);
    board.putVocal(1, 0);
    // The same for consonants, with 9999 giving Z twice.
    board.putConsonant(2, 9999);
    board.putConsonant(3, 9999);
    EXPECT_EQ(board.letters[0], "A");
    EXPECT_NE(board.letters[1], "A");
    EXPECT_EQ(kVowelLetters.count(board.letters[1]), 1u);
    EXPECT_EQ(board.letters[2], "Z");
    EXPECT_NE(board.letters[3], "Z");
    EXPECT_EQ(kVowelLetters.count(board.letters[3]), 0u);
    EXPECT_EQ(board.nVocals, 2);
    EXPECT_EQ(board.nConsonants, 2);
}

// ---- Shuffle ----

TEST_F(LettersGameTest, AShuffleKeepsTheRequiredLetterAndReachesEveryOrder) {
    const Strings start{"R", "A", "E", "T", "S", "L", "I"};
    LettersGame board(start);
    std::set<Strings> orders;
    // The six letters after the first have 6! = 720 orders. 20000 rounds give each about 28
    // chances, so a missing one points to a biased shuffle rather than to bad luck.
    for (int round = 0; round < 20000; ++round) {
        board.shuffleArray();
        ASSERT_EQ(board.letters[0], "R");
        Strings sorted = board.letters;
        std::sort(sorted.begin(), sorted.end());
        Strings expected = start;
        std::sort(expected.begin(), expected.end());
        // Sorted copies are compared, which shows that no letter was lost or doubled whatever the
        // order.
        ASSERT_EQ(sorted, expected);
        orders.insert(board.letters);
    }
    EXPECT_EQ(orders.size(), 720u);
}

TEST_F(LettersGameTest, SmallBoardsShuffleTheirTail) {
    // None of these boards has two letters after the required one, so a shuffle has nothing to
    // swap and must cope with an empty board.
    for (const Strings& tiny : {Strings{}, Strings{"A"}, Strings{"A", "B"}}) {
        LettersGame board(tiny);
        board.shuffleArray();
        EXPECT_EQ(board.letters, tiny);
    }
    LettersGame three(Strings{"A", "B", "C"});
    std::set<Strings> orders;
    for (int round = 0; round < 100; ++round) {
        three.shuffleArray();
        orders.insert(three.letters);
    }
    // The smallest board that can change: A stays in front, and B and C appear in both orders.
    EXPECT_EQ(orders, (std::set<Strings>{{"A", "B", "C"}, {"A", "C", "B"}}));
}

TEST_F(LettersGameTest, TheJudgeGetsEveryCharacterOfTheBoard) {
    const LettersGame board(Strings{"L·L", "A", "NY", "Ç"});
    // Letters of several characters are taken apart: L·L gives three entries and NY two, while Ç
    // stays whole. Four letters become seven entries, and the repeated L is kept.
    EXPECT_EQ(board.getLettersCharArray(), (Strings{"L", "·", "L", "A", "N", "Y", "Ç"}));
}

}  // namespace
