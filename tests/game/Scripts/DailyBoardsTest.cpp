#include "game/Scripts/DailyBoards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "game/Scripts/LettersGame.h"

namespace {

using Strings = std::vector<std::string>;

// Twenty words of R, A, E, I, L, S, T that hold R, one a pangram; three
// more without R.
Strings realistWords() {
    return {"ART",  "RAT",  "TAR",  "STAR", "RATS", "ARTS", "TEAR", "RATE", "LAIR", "RAIL",   "REAL",
            "EARL", "LIAR", "RISE", "SIRE", "TIRE", "RITE", "TIER", "STIR", "REALIST", "SALT", "LAST", "SLAT"};
}

// `count` words in all: the pangram of B, C, D, F, G, H, O and words of O
// and one consonant, taken in turn, so that only O holds 20 of them.
Strings oWords(std::size_t count) {
    const Strings consonants{"B", "C", "D", "F", "G", "H"};
    Strings words{"BCDFGHO"};
    for (unsigned pattern = 1; words.size() < count; ++pattern) {
        // Patterns of three and four places, 1 for the consonant, with both.
        const unsigned length = pattern < 7 ? 3 : 4;
        const unsigned bits = pattern < 7 ? pattern : pattern - 6;
        if (bits == 0 || bits + 1 >= (1U << length)) continue;
        for (const std::string& c : consonants) {
            std::string word;
            for (unsigned i = 0; i < length; ++i) word += (bits >> i) & 1U ? c : "O";
            if (words.size() < count) words.push_back(word);
        }
    }
    return words;
}

Strings joined(Strings a, const Strings& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(DailyBoardsTest, ABoardIsAPangramsLettersWithTheRequiredOneOfTwentyToFiftyWords) {
    const auto boards = DailyBoards::make(realistWords(), LettersGame::lletresEN, 7);
    ASSERT_EQ(boards.size(), 1U);
    // Only R holds 20 words; the others follow in alphabet order.
    EXPECT_EQ(boards[0].letters, (Strings{"R", "A", "E", "I", "L", "S", "T"}));
    EXPECT_EQ(boards[0].words.size(), 20U);
    EXPECT_TRUE(std::is_sorted(boards[0].words.begin(), boards[0].words.end()));
    EXPECT_EQ(std::count(boards[0].words.begin(), boards[0].words.end(), "SALT"), 0);
}

TEST(DailyBoardsTest, TooFewOrTooManyWordsOrNoPangramMakeNoBoard) {
    struct Case {
        const char* name;
        Strings words;
    };
    Strings nineteen = realistWords();
    std::erase(nineteen, "STIR");
    Strings noPangram = realistWords();
    std::erase(noPangram, "REALIST");
    noPangram.push_back("TRIALS");  // six letters
    const Case cases[] = {
        {"nineteen words", nineteen},
        {"no pangram", noPangram},
        {"fifty-one words", oWords(51)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(DailyBoards::make(c.words, LettersGame::lletresEN, 7).empty());
    }
    EXPECT_EQ(DailyBoards::make(oWords(50), LettersGame::lletresEN, 7).size(), 1U);
}

TEST(DailyBoardsTest, TheSameWordsAndSeedGiveTheSameOrder) {
    const Strings words = joined(realistWords(), oWords(30));
    const auto first = DailyBoards::make(words, LettersGame::lletresEN, DailyBoards::seedOf("en"));
    ASSERT_EQ(first.size(), 2U);
    EXPECT_EQ(DailyBoards::make(words, LettersGame::lletresEN, DailyBoards::seedOf("en")), first);
    // Another order of the words changes nothing.
    Strings reversed(words.rbegin(), words.rend());
    EXPECT_EQ(DailyBoards::make(reversed, LettersGame::lletresEN, DailyBoards::seedOf("en")), first);
}

// Made a slice at a time, with no time for any slice, the boards are those
// made in one go.
TEST(DailyBoardsTest, BoardsMadeInSlicesAreThoseMadeAtOnce) {
    Strings words = joined(realistWords(), oWords(30));
    for (int i = 0; i < 200; ++i) words.push_back("XYZ" + std::to_string(i));
    const auto whole = DailyBoards::make(words, LettersGame::lletresEN, DailyBoards::seedOf("en"));
    ASSERT_EQ(whole.size(), 2U);
    DailyBoards::Maker maker(words, LettersGame::lletresEN, DailyBoards::seedOf("en"));
    int slices = 1;
    while (!maker.step(std::chrono::steady_clock::duration::zero())) ++slices;
    EXPECT_GT(slices, 2);
    EXPECT_EQ(maker.take(), whole);
}

// A Catalan pangram of six letters and L·L is seven units (T, I, C, A, L·L, E, S).
TEST(DailyBoardsTest, CatalanUnitsMakeThePangram) {
    Strings words{"TICAL·LES"};
    for (const char* w : {"CAL·LE", "L·LACE", "SAL·LE", "CEL·LA", "CEL·LES", "L·LESCA", "SEL·LA", "AL·LES", "EL·LAS", "L·LA",
                          "L·LE", "L·LES", "L·LAC", "CAL·LA", "SAL·LA", "AL·LE", "EL·LA", "L·LAS", "CAL·LAS", "SEL·LE"})
        words.emplace_back(w);
    const auto boards = DailyBoards::make(words, LettersGame::lletresCA, 3);
    ASSERT_EQ(boards.size(), 1U);
    EXPECT_EQ(boards[0].letters.front(), "L·L");
    EXPECT_EQ(boards[0].words.size(), 21U);
}

}  // namespace
