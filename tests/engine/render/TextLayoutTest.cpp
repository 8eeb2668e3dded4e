#include "engine/render/TextLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;

// Every character (code point) is as wide as half the font size, and a
// line is 1.2 sizes high.
class EvenMetrics : public engine::TextMetrics {
public:
    float width(std::string_view utf8, int pixels, bool) override {
        int points = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) ++points;
        return static_cast<float>(points) * static_cast<float>(pixels) / 2.0f;
    }
    float lineHeight(int pixels, bool) override { return 1.2f * static_cast<float>(pixels); }
};

TEST(TextLayoutTest, WordsWrapAtBlanksToTheWidth) {
    EvenMetrics m;
    // 20 px a character: 5 characters fit 100 px.
    EXPECT_THAT(engine::TextLayout::wrap("ab cd efghi j", 100, 40, false, m), ElementsAre("ab cd", "efghi", "j"));
    EXPECT_THAT(engine::TextLayout::wrap("one", 100, 40, false, m), ElementsAre("one"));
}

TEST(TextLayoutTest, LineBreaksAlwaysBreakAndEmptyLinesStay) {
    EvenMetrics m;
    EXPECT_THAT(engine::TextLayout::wrap("a\n\nb\r\nc", 1000, 40, false, m), ElementsAre("a", "", "b", "c"));
}

TEST(TextLayoutTest, LettersOutsideAsciiCountAsOneCharacterEach) {
    EvenMetrics m;
    // "ÇÑß L·L" is 7 code points; at 20 px each it fits 140 px exactly.
    EXPECT_THAT(engine::TextLayout::wrap("ÇÑß L·L", 140, 40, false, m), ElementsAre("ÇÑß L·L"));
    EXPECT_THAT(engine::TextLayout::wrap("Привет мир", 120, 40, false, m), ElementsAre("Привет", "мир"));
}

TEST(TextLayoutTest, ATextThatFitsKeepsItsSize) {
    EvenMetrics m;
    const auto fit = engine::TextLayout::fit("Jugar", 400, 100, 72, false, m);
    EXPECT_EQ(fit.pixels, 72);
    EXPECT_THAT(fit.lines, ElementsAre("Jugar"));
}

TEST(TextLayoutTest, ALongWordIsSetSmallerUntilItFitsTheWidth) {
    EvenMetrics m;
    // 14 characters at 40 px need 280 px; the box has 200.
    const auto fit = engine::TextLayout::fit("Spielerlebnis!", 200, 100, 40, false, m);
    EXPECT_LT(fit.pixels, 40);
    EXPECT_LE(fit.widest, 200.5f);
    EXPECT_THAT(fit.lines, ElementsAre("Spielerlebnis!"));
}

TEST(TextLayoutTest, TooManyLinesAreSetSmallerUntilTheyFitTheHeight) {
    EvenMetrics m;
    const auto fit = engine::TextLayout::fit("one two three four five six", 160, 100, 40, false, m);
    EXPECT_LT(fit.pixels, 40);
    EXPECT_LE(fit.lineHeight * static_cast<float>(fit.lines.size()), 100.5f);
}

TEST(TextLayoutTest, ShrinkingStopsAtHalfTheSize) {
    EvenMetrics m;
    const auto fit = engine::TextLayout::fit("abcdefghijklmnopqrstuvwxyz", 10, 10, 40, false, m);
    EXPECT_EQ(fit.pixels, 20);
}

TEST(TextLayoutTest, LargerTextGrowsAsFarAsItsBoxAllowsButNeverBelowItsOwnSize) {
    EvenMetrics m;
    struct Case {
        const char* text;
        float width, height;
        int pixels, own;
        int expected;
        std::size_t lines;
    };
    const Case sizes[] = {
        {"Play", 200, 100, 30, 20, 30, 1},        // room to grow
        {"abcdefghij", 100, 30, 31, 20, 20, 1},   // shrinking from 31 px would pass 20 on its way to 19
        {"ab cd", 60, 100, 30, 20, 20, 1},        // a one-line label does not wrap to grow
        {"ab cd ef", 60, 100, 30, 20, 27, 3},     // a paragraph grows, lines and all
        {"Play", 200, 100, 20, 20, 20, 1},        // no larger text
    };
    for (const Case& c : sizes) {
        const auto set = engine::TextLayout::fitLarger(c.text, c.width, c.height, c.pixels, c.own, false, m);
        EXPECT_EQ(set.pixels, c.expected) << c.text;
        EXPECT_EQ(set.lines.size(), c.lines) << c.text;
    }
}

}  // namespace
