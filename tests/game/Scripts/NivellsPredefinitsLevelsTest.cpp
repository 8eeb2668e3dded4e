/*
 * Checks how the predefined levels are read from their text resource, how a board of letters
 * becomes a storage key, and which words of the current level are still to be found. The key
 * connects these parts: found words are saved under it, so boards with the same required letter
 * and the same other letters share their progress. The tests of remaining words save mode, level
 * and words first, because getParaulesNoPosades takes no arguments and works from the stored
 * state.
 */
#include <gtest/gtest.h>

#include "engine/services/Log.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/LevelResources.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"

namespace {

using Strings = std::vector<std::string>;

// Gives "W0,W1,W2" for 3 and an empty string for 0; the first word gets no comma because its index
// is 0.
std::string wordsOf(int count) {
    std::string words;
    for (int i = 0; i < count; ++i) words += (i ? ",W" : "W") + std::to_string(i);
    return words;
}

class NivellsPredefinitsLevelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        log_ = &septet_test::installMemoryLog(*scope_);
        Idioma::saveIdioma("en");
        // The order matters, as tests refer to levels by index: 0 is ordinary, 1 has 25 words, 2
        // lists JAVA twice, and 3 is malformed with six letters instead of seven.
        resources_.set("dics/en", "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n"
                                  "E,J,A,V,L,P,I;" + wordsOf(25) + "\n"
                                  "E,A,I,J,L,P,V;JAVA,LAVA,JAVA\n"
                                  "R,A,E,T,S,L;ARTS\n");
    }

    // Must stay above resources_. Members are initialised in declaration order, and
    // installLevelResources needs the new context in place.
    engine::ScopedContext scope_;
    LevelResources& resources_ = installLevelResources();
    engine::MemoryLogSink* log_ = nullptr;
};

TEST_F(NivellsPredefinitsLevelsTest, AnswersForEveryLevelOfTheResource) {
    // The malformed last line is counted too, so an index below this number doesn't guarantee a
    // usable level; hasNivell tells.
    EXPECT_EQ(NivellsPredefinits::getNNivells(), 4);
    EXPECT_EQ(NivellsPredefinits::getLletresNivell(0), (Strings{"R", "A", "E", "T", "S", "L", "I"}));
    EXPECT_EQ(NivellsPredefinits::getParaulesNivell(0), (Strings{"ARTS", "STAR", "TRAILS", "REALIST"}));
    EXPECT_EQ(NivellsPredefinits::getMaxCombinacions(0), 4);
    EXPECT_EQ(NivellsPredefinits::getMaxCombinacions(1), 25);
}

TEST_F(NivellsPredefinitsLevelsTest, AMalformedOrMissingLevelIsAbsent) {
    for (int n : {3, 4, -1}) {
        EXPECT_FALSE(NivellsPredefinits::hasNivell(n)) << n;
        EXPECT_TRUE(NivellsPredefinits::getLletresNivell(n).empty()) << n;
        EXPECT_TRUE(NivellsPredefinits::getParaulesNivell(n).empty()) << n;
        EXPECT_EQ(NivellsPredefinits::getMaxCombinacions(n), 0) << n;
    }
    EXPECT_TRUE(NivellsPredefinits::hasNivell(2));
    EXPECT_GT(log_->count("<color=red>"), 0u);
}

struct KeyCase {
    Strings board;
    const char* key;
};

// GoogleTest finds this by argument type and prints the key instead of the raw bytes of the
// struct.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.key; }

class NivellsPredefinitsKeyTest : public ::testing::TestWithParam<KeyCase> {
protected:
    engine::ScopedContext scope_;
};

// The first unit is kept as it is, and the characters of all the others are sorted together. For
// A, NY, L·L, E the rest is N Y L · L E, which sorts to E L L N Y · and gives AELLNY·.
TEST_P(NivellsPredefinitsKeyTest, RequiredLetterFirstThenTheOthersByCodeUnit) {
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre(GetParam().board), GetParam().key);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, NivellsPredefinitsKeyTest,
    ::testing::Values(KeyCase{{"R", "A", "E", "T", "S", "L", "I"}, "RAEILST"},
                      KeyCase{{"E", "J", "A", "V", "L", "P", "I"}, "EAIJLPV"},
                      KeyCase{{"E", "A", "I", "J", "L", "P", "V"}, "EAIJLPV"},
                      // Letters with diacritics sort after the plain capitals.
                      KeyCase{{"C", "Ç", "A"}, "CAÇ"}, KeyCase{{"Ñ", "Z", "ß", "A"}, "ÑAZß"},
                      // A unit of several characters stays whole only as the required letter.
                      KeyCase{{"L·L", "A", "E"}, "L·LAE"}, KeyCase{{"A", "NY", "L·L", "E"}, "AELLNY·"},
                      // Repeated characters stay.
                      KeyCase{{"A", "S", "S", "A"}, "AASS"}, KeyCase{{"A"}, "A"}));

// The string form splits off the first character, not the first byte, so Ç and ß stay whole in
// front.
TEST(NivellsPredefinitsKeyStringTest, FirstCharacterThenTheRestSorted) {
    engine::ScopedContext scope;
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre("EJAVLPI"), "EAIJLPV");
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre("TSRPIDA"), "TADIPRS");
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre("ÇZA"), "ÇAZ");
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre("ßEA"), "ßAE");
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre("E"), "E");
}

TEST(NivellsPredefinitsKeyStringTest, AnEmptyBoardHasNoKey) {
    engine::ScopedContext scope;
    engine::MemoryLogSink& entries = septet_test::installMemoryLog(*scope);
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre(""), "");
    EXPECT_EQ(NivellsPredefinits::getLLetresOrdre(Strings{}), "");
    // One error entry for each of the two forms.
    EXPECT_EQ(entries.count("<color=red>"), 2u);
}

// The hint list: the level's words the player has not found yet.
TEST_F(NivellsPredefinitsLevelsTest, WordsNotFoundOfAPredefinedLevel) {
    GamePref::saveGameMode(GameMode::Predefinit);
    GamePref::saveNivell(0);
    EXPECT_EQ(NivellsPredefinits::getParaulesNoPosades(), (Strings{"ARTS", "STAR", "TRAILS", "REALIST"}));
    GamePref::saveNewPlayerWord("STAR", 0);
    GamePref::saveNewPlayerWord("RATS", 0);  // valid but not listed: removes nothing
    GamePref::saveNewPlayerWord("ARTS", 0);
    // The remaining words keep the order of the level list, whatever order they were found in.
    EXPECT_EQ(NivellsPredefinits::getParaulesNoPosades(), (Strings{"TRAILS", "REALIST"}));
}

TEST_F(NivellsPredefinitsLevelsTest, AWordListedTwiceIsRemovedOncePerFinding) {
    GamePref::saveNivell(2);
    GamePref::saveNewPlayerWord("JAVA", 2);
    // The list is JAVA, LAVA, JAVA. One finding takes out the first JAVA and leaves the second.
    EXPECT_EQ(NivellsPredefinits::getParaulesNoPosades(), (Strings{"LAVA", "JAVA"}));
}

TEST_F(NivellsPredefinitsLevelsTest, WordsNotFoundOfTheRandomLevel) {
    GamePref::saveGameMode(GameMode::Random);
    // Level 0 has the same key, RAEILST, but other words, so a wrong choice of list by mode would
    // show in the result.
    GamePref::saveNivell(0);
    GamePref::saveRandomNivell("RAEILST", "TEAS,SEAT,EAST");
    GamePref::saveNewPlayerWord("SEAT", std::string("RAEILST"));
    EXPECT_EQ(NivellsPredefinits::getParaulesNoPosades(), (Strings{"TEAS", "EAST"}));
}

TEST_F(NivellsPredefinitsLevelsTest, NoRandomLevelAndNoPredefinedLevelGiveNoWords) {
    // The resource has levels for English only, and German has no starting random level, so both
    // modes come up empty.
    Idioma::saveIdioma("de");
    GamePref::saveGameMode(GameMode::Random);
    EXPECT_TRUE(NivellsPredefinits::getParaulesNoPosades().empty());
    GamePref::saveGameMode(GameMode::Predefinit);
    EXPECT_TRUE(NivellsPredefinits::getParaulesNoPosades().empty());
}

}  // namespace
