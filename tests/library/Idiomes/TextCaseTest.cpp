#include "library/Scripts/Idiomes/TextCase.h"

#include <gtest/gtest.h>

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

TEST(TextCaseTest, BytesThatAreNotUtf8AreCopiedUnchanged) {
    const std::string broken[] = {"a\xff" "b", "\xc3", "x\xc3(", "\xe0\x80\x80z", "\xed\xa0\x80"};
    const std::string upper[] = {"A\xff" "B", "\xc3", "X\xc3(", "\xe0\x80\x80Z", "\xed\xa0\x80"};
    for (std::size_t i = 0; i < std::size(broken); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(TextCase::toUpper(broken[i]), upper[i]);
    }
}

}  // namespace
