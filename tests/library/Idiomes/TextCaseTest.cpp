/*
 * Checks TextCase, which changes the case of UTF-8 text without any locale, both on whole strings
 * and on single code points. A table of word pairs covers the alphabets in both directions,
 * separate tests take the letters that do not map one to one, and a sweep over all code points
 * guards the tables as a whole. Bytes that are not valid UTF-8 must pass through unchanged.
 */
#include "library/Scripts/Idiomes/TextCase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CasePair {
    const char* lower;
    const char* upper;
};

// Words whose letters map one to one in both directions.
const CasePair pairs[] = {
    {"hola", "HOLA"},
    {"àáâãäåæçèéêëìíîïðñòóôõöøùúûüýþ", "ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖØÙÚÛÜÝÞ"},
    {"ÿ", "Ÿ"},
    {"l·l", "L·L"},
    {"łódź", "ŁÓDŹ"},
    {"őrült űr", "ŐRÜLT ŰR"},
    {"žluťoučký kůň", "ŽLUŤOUČKÝ KŮŇ"},
    {"ĳsje", "ĲSJE"},
    {"привет ёж", "ПРИВЕТ ЁЖ"},
    {"ђѓєѕіїјљњћќўџ", "ЂЃЄЅІЇЈЉЊЋЌЎЏ"},
    {"ґҗ", "ҐҖ"},
    {"αβγδεζηθικλμνξοπρστυφχψω", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ"},
    {"άέήίόύώ", "ΆΈΉΊΌΎΏ"},
    {"12 + 3 = 15!", "12 + 3 = 15!"},
    {"", ""},
};

TEST(TextCaseTest, UpperAndLowerCaseAreInverse) {
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.lower);
        EXPECT_EQ(TextCase::toUpper(p.lower), p.upper);
        EXPECT_EQ(TextCase::toLower(p.upper), p.lower);
    }
}

// The sharp s is not widened to "SS", so the text keeps its number of letters and lower-casing
// gives the word back.
TEST(TextCaseTest, SharpSStaysAndOtherSignsAreKept) {
    EXPECT_EQ(TextCase::toUpper("straße"), "STRAßE");
    EXPECT_EQ(TextCase::toLower("STRAßE"), "straße");
    // Multiplication and division signs sit among the Latin-1 letters.
    EXPECT_EQ(TextCase::toUpper("×÷"), "×÷");
    EXPECT_EQ(TextCase::toLower("×÷"), "×÷");
    EXPECT_EQ(TextCase::toUpper("¡hola! ¿qué?"), "¡HOLA! ¿QUÉ?");
    EXPECT_EQ(TextCase::toUpper("日本"), "日本");
}

TEST(TextCaseTest, DotlessAndDottedIMapToTheBasicLetters) {
    EXPECT_EQ(TextCase::toUpper("ı"), "I");
    EXPECT_EQ(TextCase::toLower("İ"), "i");
}

// Both sigmas share one capital, so the way back from it cannot tell them apart; that is why the
// final form is missing from the pairs above.
TEST(TextCaseTest, LongAndFinalSigmaSUpperCaseToTheirCapitals) {
    EXPECT_EQ(TextCase::toUpper("ſ"), "S");
    EXPECT_EQ(TextCase::toUpper("λόγος"), "ΛΌΓΟΣ");
}

// Over every code point: each mapped letter maps back, but for the letters
// that share a capital or a small letter with another (ı, ſ, ς and İ), and
// nothing past the Cyrillic Supplement changes.
TEST(TextCaseTest, MappedLettersMapBackAndNothingElseChanges) {
    // Their capitals lower-case to another letter: ς goes to Σ, and Σ goes back to σ.
    const std::u32string upperOnly = U"ıſς";
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const char32_t upper = TextCase::upperOf(c);
        const char32_t lower = TextCase::lowerOf(c);
        if (c >= 0x0530) {
            ASSERT_EQ(upper, c) << std::hex << static_cast<unsigned>(c);
            ASSERT_EQ(lower, c) << std::hex << static_cast<unsigned>(c);
        }
        if (upper != c && upperOnly.find(c) == std::u32string::npos) {
            ASSERT_EQ(TextCase::lowerOf(upper), c) << std::hex << static_cast<unsigned>(c);
        }
        // İ is left out because it goes to i, whose capital is the plain I.
        if (lower != c && c != U'İ') {
            ASSERT_EQ(TextCase::upperOf(lower), c) << std::hex << static_cast<unsigned>(c);
        }
        // A letter is either small or capital, so at most one of the two functions may change it.
        ASSERT_FALSE(upper != c && lower != c) << std::hex << static_cast<unsigned>(c);
    }
}

TEST(TextCaseTest, BytesThatAreNotUtf8AreCopiedUnchanged) {
    // In order: a byte that never occurs in UTF-8, a lead byte at the end, a lead byte before a
    // plain character, an overlong form and an encoded surrogate. The first literal is split
    // because "b" would otherwise be read as a further hex digit of the escape. Plain letters
    // around the bad bytes still change case.
    const std::string broken[] = {"a\xff" "b", "\xc3", "x\xc3(", "\xe0\x80\x80z", "\xed\xa0\x80"};
    const std::string upper[] = {"A\xff" "B", "\xc3", "X\xc3(", "\xe0\x80\x80Z", "\xed\xa0\x80"};
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextCase::toUpper(broken[i]), upper[i]);
    }
}

}  // namespace
