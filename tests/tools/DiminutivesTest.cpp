/*
 * Checks the diminutives formed from Spanish, Catalan and Portuguese base words, and that a
 * language without rules or a very short word yields none. A table of language, base and expected
 * form feeds one parameterized test; a plain test covers the empty results.
 */
#include "tools/dictionary/Diminutives.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::IsEmpty;

struct DiminutiveCase {
    const char* lang;
    const char* base;
    const char* diminutive;
};

class DiminutivesTest : public ::testing::TestWithParam<DiminutiveCase> {};

TEST_P(DiminutivesTest, FollowTheLanguagesRule) {
    // One base can have several forms, gato both gatito and gatitos in rows of their own, so each
    // row asks only that its form be among the results.
    EXPECT_THAT(Diminutives::of(GetParam().lang, GetParam().base), Contains(GetParam().diminutive));
}

// The rows cover spelling changes too: poco turns c into qu for poquito, taza turns z into c for
// tacita, and café loses its accent in cafecito while irmão keeps its tilde in irmãozinho.
INSTANTIATE_TEST_SUITE_P(
    Regular, DiminutivesTest,
    ::testing::Values(DiminutiveCase{"es", "gato", "gatito"}, DiminutiveCase{"es", "gato", "gatitos"},
                      DiminutiveCase{"es", "abuela", "abuelita"}, DiminutiveCase{"es", "café", "cafecito"},
                      DiminutiveCase{"es", "árbol", "arbolito"}, DiminutiveCase{"es", "poco", "poquito"},
                      DiminutiveCase{"es", "amigo", "amiguito"}, DiminutiveCase{"es", "taza", "tacita"},
                      DiminutiveCase{"es", "corazón", "corazoncito"}, DiminutiveCase{"ca", "nen", "nenet"},
                      DiminutiveCase{"ca", "petit", "petitet"}, DiminutiveCase{"ca", "pobre", "pobret"},
                      DiminutiveCase{"ca", "tros", "trosset"}, DiminutiveCase{"ca", "casa", "caseta"},
                      DiminutiveCase{"ca", "plaça", "placeta"}, DiminutiveCase{"ca", "poc", "poquet"},
                      DiminutiveCase{"pt", "doce", "docinho"}, DiminutiveCase{"pt", "irmão", "irmãozinho"},
                      DiminutiveCase{"pt", "café", "cafezinho"}, DiminutiveCase{"pt", "casa", "casinha"},
                      DiminutiveCase{"pt", "pouco", "pouquinho"}));

TEST(DiminutivesRules, OtherLanguagesAndShortWordsHaveNone) {
    EXPECT_THAT(Diminutives::of("it", "gatto"), IsEmpty());
    // Spanish has rules, so here it is the word's length that leaves the list empty.
    EXPECT_THAT(Diminutives::of("es", "yo"), IsEmpty());
    EXPECT_FALSE(Diminutives::hasRules("fr"));
}

}  // namespace
