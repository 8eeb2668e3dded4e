/*
 * Checks NivellsPredefinits::isTutti word by word: it must hold exactly when a word has seven
 * different characters, however often each is repeated.
 */
#include "game/Scripts/NivellsPredefinits.h"

#include <gtest/gtest.h>

namespace {

struct TuttiCase {
    const char* word;
    bool tutti;
};

// GoogleTest finds this overload by argument lookup and names a failing case by its word.
void PrintTo(const TuttiCase& c, std::ostream* os) { *os << c.word; }

class NivellsPredefinitsTuttiTest : public ::testing::TestWithParam<TuttiCase> {};

TEST_P(NivellsPredefinitsTuttiTest, ExactlySevenDistinctCharacters) {
    EXPECT_EQ(NivellsPredefinits::isTutti(GetParam().word), GetParam().tutti) << GetParam().word;
}

// ASPIDISTRA passes with A, S, P, I, D, T, R. Ç takes two bytes in UTF-8, so counting bytes would
// find seven in PLAÇUEL, which has six characters.
INSTANTIATE_TEST_SUITE_P(Words, NivellsPredefinitsTuttiTest,
                         ::testing::Values(TuttiCase{"ASPIDISTRA", true}, TuttiCase{"DISPART", true},
                                           TuttiCase{"ALLEJAVA", false}, TuttiCase{"ABCDEFGH", false},
                                           TuttiCase{"ABCDEF", false}, TuttiCase{"", false},
                                           // Case-sensitive: a and A are two characters.
                                           TuttiCase{"AaBCDEF", true},
                                           // The middle dot is a character of its own.
                                           TuttiCase{"COL·LEGA", true}, TuttiCase{"PLAÇUET", true}, TuttiCase{"PLAÇUEL", false}));

}  // namespace
