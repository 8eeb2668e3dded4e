/*
 * Checks the text helpers for trimming, replacing, lowering case and splitting key-value lists,
 * mostly with tables of inputs and expected results.
 */
#include "engine/text/TextEdits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(TextEditsTest, TrimTakesOffTheBlanksAtEitherEnd) {
    struct Case {
        std::string_view text, blanks, trimmed;
    };
    // The last case gives only the space as a blank, so the tab at the end stays.
    for (const Case& c : {Case{"  a b \t\r\n", kBlanks, "a b"}, Case{"\f\vx\v", kBlanks, "x"}, Case{" \t ", kBlanks, ""},
                          Case{"", kBlanks, ""}, Case{" a\t", " ", "a\t"}}) {
        EXPECT_EQ(trim(c.text, c.blanks), c.trimmed) << '"' << c.text << '"';
    }
}

TEST(TextEditsTest, ReplaceAllReplacesEachOccurrenceOnce) {
    struct Case {
        std::string text, from, to, result;
    };
    // Inserted text is not searched again: "aaa" with "a" to "aa" gives six letters and ends. An
    // empty search text changes nothing.
    for (const Case& c : {Case{"a<br>b<br>", "<br>", "\n", "a\nb\n"}, Case{"aaa", "a", "aa", "aaaaaa"},
                          Case{"***!", "***", "12", "12!"}, Case{"none", "x", "y", "none"}, Case{"abc", "", "x", "abc"}}) {
        std::string text = c.text;
        replaceAll(text, c.from, c.to);
        EXPECT_EQ(text, c.result) << c.text << " " << c.from;
    }
}

TEST(TextEditsTest, AsciiLowerLowersOnlyTheLettersAToZ) {
    struct Case {
        std::string_view text, lower;
    };
    // The signs @ [ ` { sit just outside the letter ranges in ASCII and catch a bound that is off
    // by one.
    for (const Case& c : {Case{"HTTPS://Host", "https://host"}, Case{"es-ES", "es-es"}, Case{"ÀÉ Ω@[`{", "ÀÉ Ω@[`{"},
                          Case{"", ""}, Case{"AZaz09", "azaz09"}}) {
        EXPECT_EQ(asciiLower(c.text), c.lower) << '"' << c.text << '"';
    }
}

TEST(TextEditsTest, KeyValueItemsSplitAtCommasAndTheFirstEquals) {
    // The commas cut this into five pieces; the two empty ones are dropped, which leaves three.
    const std::vector<KeyValueItem> items = keyValueItems(" a = 1 ,,b=x=y, bare ,", kBlanks);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0].item, "a = 1");
    EXPECT_EQ(items[0].key, "a");
    EXPECT_EQ(items[0].value, "1");
    EXPECT_TRUE(items[0].hasValue);
    EXPECT_EQ(items[1].key, "b");
    EXPECT_EQ(items[1].value, "x=y");
    EXPECT_EQ(items[2].key, "bare");
    EXPECT_EQ(items[2].value, "");
    // The value is empty here, so only this flag tells that the item had no equals sign.
    EXPECT_FALSE(items[2].hasValue);
    EXPECT_TRUE(keyValueItems("", kBlanks).empty());
    EXPECT_EQ(keyValueItems("k=\tv\t", " ")[0].value, "\tv\t") << "only the blanks given are trimmed";
}

}  // namespace
}  // namespace engine
