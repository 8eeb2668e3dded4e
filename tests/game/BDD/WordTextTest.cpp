/*
 * Checks the text functions that turn words between typed, normalized and display form, along with
 * case mapping, length and the handling of broken UTF-8. Most checks are tables of word pairs run
 * as parameterized tests, and no dictionary is needed. The normalized form puts one character in
 * place of a special letter: + for Ç, * for Ñ, ? for ß and - for L·L.
 */
#include "game/BDD/WordText.h"

#include <gtest/gtest.h>

#include "game/Scripts/LettersGame.h"

namespace {

// Serves both directions: the clear test feeds word and expects normalized, the shown test feeds
// normalized and expects word.
struct FormCase {
    const char* word;
    const char* normalized;
};

void PrintTo(const FormCase& c, std::ostream* os) {
    *os << '"';
    // Tabs and line ends are written as escapes to keep test names on one line; the remaining
    // bytes go out singly and join up again as UTF-8.
    for (char ch : std::string(c.word)) *os << (ch == '\t' ? "\\t" : ch == '\n' ? "\\n" : std::string(1, ch));
    *os << '"';
}

class WordTextClearTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(WordTextClearTest, NormalizedForm) {
    EXPECT_EQ(WordText::clearText(GetParam().word), GetParam().normalized) << GetParam().word;
}

INSTANTIATE_TEST_SUITE_P(
    Words, WordTextClearTest,
    ::testing::Values(FormCase{"Plaça", "PLA+A"}, FormCase{"año", "A*O"}, FormCase{" Año ", "A*O"},
                      FormCase{"\tAño\n", "A*O"}, FormCase{"Straße", "STRA?E"}, FormCase{"col·lega", "CO-EGA"},
                      FormCase{"COL·LEGA", "CO-EGA"}, FormCase{"fête", "FETE"},
                      FormCase{"àáäâèéëêìíïîòóöôùúüû", "AAAAEEEEIIIIOOOOUUUU"},
                      FormCase{"ÀÁÄÂÈÉËÊÌÍÏÎÒÓÖÔÙÚÜÛ", "AAAAEEEEIIIIOOOOUUUU"}, FormCase{"ÑÇ", "*+"},
                      // Letters normalization does not know pass unchanged.
                      FormCase{"ações", "A+ÕES"}, FormCase{"œuvre", "ŒUVRE"},
                      // A middle dot between other letters is no L·L.
                      FormCase{"a·b", "A·B"}, FormCase{"", ""}, FormCase{"   ", ""}));

class WordTextShownTest : public ::testing::TestWithParam<FormCase> {};

// Not a full inverse of clearText: the result is in capitals, and dropped accents do not return,
// so fête becomes FETE and stays FETE.
TEST_P(WordTextShownTest, DisplayForm) {
    EXPECT_EQ(WordText::reclearText(GetParam().normalized), GetParam().word) << GetParam().normalized;
}

INSTANTIATE_TEST_SUITE_P(Words, WordTextShownTest,
                         ::testing::Values(FormCase{"PLAÇA", "PLA+A"}, FormCase{"COL·LEGA", "CO-EGA"},
                                           FormCase{"AÑO", "A*O"}, FormCase{"AÑO", " A*O "},
                                           FormCase{"STRAßE", "STRA?E"}, FormCase{"FETE", "FETE"}));

// ß stays ß rather than becoming SS, so a change of case keeps the number of characters.
TEST(WordTextTest, CaseMappingIsOneToOne) {
    EXPECT_EQ(WordText::toUpper("straße"), "STRAßE");
    EXPECT_EQ(WordText::toUpper("çñàœÿ"), "ÇÑÀŒŸ");
    EXPECT_EQ(WordText::toLower("ÇÑÀŒŸ"), "çñàœÿ");
    EXPECT_EQ(WordText::toUpper("привет"), "ПРИВЕТ");
}

// Neither bytes nor characters are counted: L·L is four bytes but three units, and the emoji needs
// a surrogate pair, which makes a😀 three.
TEST(WordTextTest, LengthsCountUtf16CodeUnits) {
    EXPECT_EQ(WordText::utf16Length("L·L"), 3u);
    EXPECT_EQ(WordText::utf16Length("NY"), 2u);
    EXPECT_EQ(WordText::utf16Length("ÇÑß"), 3u);
    EXPECT_EQ(WordText::utf16Length("a😀"), 3u);
}

// The byte FF can't occur in UTF-8 and becomes U+FFFD, whose encoding is EF BF BD. A lead byte
// with nothing after it also counts as one character.
TEST(WordTextTest, InvalidBytesReadAsReplacementCharacters) {
    EXPECT_EQ(WordText::clearText("a\xff"), "A\xEF\xBF\xBD");
    EXPECT_EQ(WordText::utf16Length("\xC3"), 1u);
}

struct SpellCase {
    const char* lang;
    const char* word;
    const char* typed;
};

void PrintTo(const SpellCase& c, std::ostream* os) { *os << c.lang << ' ' << c.word; }

class WordTextSpellTest : public ::testing::TestWithParam<SpellCase> {};

// The alphabet decides what is replaced: ç stays in Portuguese but becomes c in English. Case is
// kept, and accents that clearText folds by itself, as in forêt, are left alone. The õ of ações
// must be replaced here because clearText passes it through.
TEST_P(WordTextSpellTest, LettersNoBoardShowsBecomePlainLetters) {
    const SpellCase& c = GetParam();
    EXPECT_EQ(WordText::spellAsTyped(c.word, LettersGame::alphabetOf(c.lang)), c.typed) << c.lang << " " << c.word;
}

INSTANTIATE_TEST_SUITE_P(
    Languages, WordTextSpellTest,
    ::testing::Values(SpellCase{"pt", "ações", "açoes"}, SpellCase{"pt", "AÇÕES", "AÇOES"},
                      SpellCase{"pt", "mãe", "mae"},
                      SpellCase{"fr", "œuvre", "oeuvre"}, SpellCase{"fr", "Œuvre", "OEuvre"},
                      SpellCase{"fr", "forêt", "forêt"}, SpellCase{"en", "façade", "facade"},
                      SpellCase{"en", "Straße", "Strasse"}, SpellCase{"de", "Straße", "Straße"},
                      SpellCase{"es", "año", "año"}, SpellCase{"pt", "año", "ano"},
                      SpellCase{"ca", "plaça", "plaça"}, SpellCase{"ca", "col·lega", "col·lega"},
                      SpellCase{"it", "città", "città"}));

}  // namespace
