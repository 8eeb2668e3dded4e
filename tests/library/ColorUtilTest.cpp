/*
 * Checks how hex text is turned into a colour, and how a button's colour block is filled from one
 * base colour or from four given ones. The text tests call the conversion directly; the button
 * tests start from a block with a known multiplier and fade, call a setter and read the block
 * back, so they also show what a setter leaves alone.
 */
#include "library/Scripts/ColorUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Context.h"

namespace {

// The tolerance of 1e-5 absorbs float rounding yet stays far below one 8-bit step, 1/255 or about
// 0.0039, so a digit read wrongly still fails.
void expectColor(const engine::Color& actual, const engine::Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST(ColorUtilTest, HexToColorReadsSixOrEightDigits) {
    // Hex 76 is 7 * 16 + 6 = 118.
    const float c76 = 118.0f / 255.0f;
    struct Case {
        const char* hex;
        engine::Color color;
    };
    // Six digits give alpha 1; with eight the last pair is alpha, so 80 is 128/255 and 00 is 0.
    // The prefix and the letter case must not change the result.
    const Case cases[] = {
        {"FF7676", {1, c76, c76, 1}},
        {"#FF7676", {1, c76, c76, 1}},
        {"0xFF7676", {1, c76, c76, 1}},
        {"ff7676", {1, c76, c76, 1}},
        {"FF767680", {1, c76, c76, 128.0f / 255.0f}},
        {"#FF767600", {1, c76, c76, 0}},
        {"FF4E4E", {1, 78.0f / 255.0f, 78.0f / 255.0f, 1}},
        {"000000", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        expectColor(ColorUtil::hexToColor(c.hex), c.color);
    }
}

TEST(ColorUtilTest, HexToColorGivesOpaqueWhiteForTextThatIsNotAColour) {
    engine::ScopedContext scope;
    // "-FFFFF" and "GG7676" have six characters, so a check of the length alone would let them
    // through.
    for (const char* bad : {"", "#", "FF76", "FF7676F", "FF76761234", "GG7676", "FF 7676", "-FFFFF", "0x"}) {
        SCOPED_TRACE(bad);
        expectColor(ColorUtil::hexToColor(bad), engine::Color::white());
    }
}

class ButtonColorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ColorBlock block;
        block.colorMultiplier = 2.0f;
        block.fadeDuration = 0.3f;
        button.setColors(block);
    }
    engine::Button button;
};

TEST_F(ButtonColorsTest, SetColorToButtonDerivesTheShadesAndKeepsMultiplierAndFade) {
    ColorUtil::setColorToButton(engine::Color::white(), button);
    const engine::ColorBlock& block = button.colors();
    expectColor(block.normalColor, engine::Color::white());
    expectColor(block.highlightedColor, {0.96f, 0.96f, 0.96f, 1});
    expectColor(block.pressedColor, {0.78f, 0.78f, 0.78f, 1});
    expectColor(block.selectedColor, engine::Color::white());
    expectColor(block.disabledColor, engine::Color::white());
    EXPECT_EQ(block.colorMultiplier, 2.0f);
    EXPECT_EQ(block.fadeDuration, 0.3f);
}

TEST_F(ButtonColorsTest, SetColorToButtonKeepsAlphaAndDoesNotGoBelowZero) {
    ColorUtil::setColorToButton({0.1f, 0.5f, 0.0f, 0.4f}, button);
    // Highlighting takes 0.04 off a channel and pressing takes 0.22, stopping at zero: 0.1 becomes
    // 0.06 and 0, 0.5 becomes 0.46 and 0.28. Alpha stays 0.4.
    expectColor(button.colors().highlightedColor, {0.06f, 0.46f, 0.0f, 0.4f});
    expectColor(button.colors().pressedColor, {0.0f, 0.28f, 0.0f, 0.4f});
}

TEST_F(ButtonColorsTest, SetColorsToButtonGivesSelectedAndDisabledTheSameColour) {
    const engine::Color nc{1, 0, 0, 1}, hc{0, 1, 0, 1}, pc{0, 0, 1, 1}, dc{0.5f, 0.5f, 0.5f, 0.5f};
    ColorUtil::setColorsToButton(nc, hc, pc, dc, button);
    const engine::ColorBlock& block = button.colors();
    EXPECT_EQ(block.normalColor, nc);
    EXPECT_EQ(block.highlightedColor, hc);
    EXPECT_EQ(block.pressedColor, pc);
    EXPECT_EQ(block.selectedColor, dc);
    EXPECT_EQ(block.disabledColor, dc);
    EXPECT_EQ(block.colorMultiplier, 2.0f);
    EXPECT_EQ(block.fadeDuration, 0.3f);
}

}  // namespace
