#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"

namespace {

struct LetterboxCase {
    int width, height;
    float scale;
    engine::PixelRect canvas;
    float layoutHeight;
    float layoutWidth = 1080;
};

// Portrait fits exactly; wider portrait outputs get bars left and right,
// and odd leftovers are split on whole pixels. Taller outputs get no bars:
// the canvas keeps the output's width and grows in height to fill it. An
// output wider than tall gets the wide canvas, 16:9 and as tall as the
// portrait one, grown in width or height to fill it: never bars.
const LetterboxCase cases[] = {
    {1080, 1920, 1.0f, {0, 0, 1080, 1920}, 1920},
    {540, 960, 0.5f, {0, 0, 540, 960}, 1920},
    {1920, 1080, 0.5625f, {0, 0, 1920, 1080}, 1920, 1920.0f * 16 / 9},
    {1280, 720, 0.375f, {0, 0, 1280, 720}, 1920, 1920.0f * 16 / 9},
    // 21:9 grows in width, 16:10 in height.
    {2560, 1080, 0.5625f, {0, 0, 2560, 1080}, 1920, 2560 / 0.5625f},
    {1280, 800, 0.375f, {0, 0, 1280, 800}, 800 / 0.375f, 1920.0f * 16 / 9},
    // A square is not wide: the portrait canvas with bars.
    {1000, 1000, 1000.0f / 1920, {218, 0, 1080 * 1000.0f / 1920, 1000}, 1920},
    {1080, 2400, 1.0f, {0, 0, 1080, 2400}, 2400},
    // A phone of 390 x 844 points at three pixels a point.
    {1170, 2532, 1170.0f / 1080.0f, {0, 0, 1170, 2532}, 1080.0f * 2532.0f / 1170.0f},
    {2160, 3840, 2.0f, {0, 0, 2160, 3840}, 1920},
    {601, 960, 0.5f, {30, 0, 540, 960}, 1920},
};

class LetterboxTest : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxTest, TheCanvasIsAsLargeAsFitsAndCentred) {
    const LetterboxCase& c = GetParam();
    const engine::Letterbox box(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_FLOAT_EQ(box.canvas().x, c.canvas.x);
    EXPECT_FLOAT_EQ(box.canvas().y, c.canvas.y);
    EXPECT_FLOAT_EQ(box.canvas().w, c.canvas.w);
    EXPECT_FLOAT_EQ(box.canvas().h, c.canvas.h);
    EXPECT_FLOAT_EQ(box.layoutHeight(), c.layoutHeight);
    EXPECT_FLOAT_EQ(box.growth(), c.layoutHeight - 1920);
    EXPECT_FLOAT_EQ(box.layoutWidth(), c.layoutWidth);
    EXPECT_FLOAT_EQ(box.widthGrowth(), c.layoutWidth - 1080);
}

TEST_P(LetterboxTest, LayoutCornersLandOnTheCanvasCornersAndBack) {
    const LetterboxCase& c = GetParam();
    const engine::Letterbox box(c.width, c.height);
    const float half = c.layoutHeight / 2;
    const float halfWidth = c.layoutWidth / 2;
    const engine::Vec2 topLeft = box.toPixels({-halfWidth, half});
    const engine::Vec2 bottomRight = box.toPixels({halfWidth, -half});
    EXPECT_NEAR(topLeft.x, box.canvas().x, 1e-3);
    EXPECT_NEAR(topLeft.y, box.canvas().y, 1e-3);
    EXPECT_NEAR(bottomRight.x, box.canvas().right(), 1e-3);
    EXPECT_NEAR(bottomRight.y, box.canvas().bottom(), 1e-3);
    const engine::Vec2 back = box.toLayout(box.toPixels({123, -456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -456, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest, ::testing::ValuesIn(cases));

TEST(LetterboxRectTest, YPointsUpAndTheSizeScales) {
    const engine::Letterbox box(540, 960);
    const engine::PixelRect r = box.toPixels({0, 450}, {1000, 220});
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.y, 480 - 225 - 55);
    EXPECT_FLOAT_EQ(r.w, 500);
    EXPECT_FLOAT_EQ(r.h, 110);
}

TEST(LetterboxRectTest, AnEmptyOutputDoesNotDivideByZero) {
    const engine::Letterbox box(0, 0);
    EXPECT_GT(box.scale(), 0.0f);
    EXPECT_FLOAT_EQ(box.layoutHeight(), 1920);
}

// The screen and the letterbox agree on the canvas's height, so that
// placing objects agrees with drawing them.
TEST(LetterboxRectTest, TheScreenKnowsTheCanvasHeightOfItsSize) {
    for (const LetterboxCase& c : cases) {
        engine::Screen screen;
        screen.setSize(c.width, c.height);
        EXPECT_FLOAT_EQ(screen.layoutHeight(), engine::Letterbox(c.width, c.height).layoutHeight())
            << c.width << " x " << c.height;
        EXPECT_FLOAT_EQ(screen.layoutWidth(), engine::Letterbox(c.width, c.height).layoutWidth())
            << c.width << " x " << c.height;
        EXPECT_EQ(screen.isWide(), c.layoutWidth > 1080) << c.width << " x " << c.height;
    }
}

// Turning the screen from portrait to wide or back tells whoever sets the
// size that the loaded screen was laid out for the other shape.
TEST(LetterboxRectTest, SettingTheSizeTellsWhenTheShapeTurns) {
    engine::Screen screen;
    EXPECT_FALSE(screen.setSize(540, 960));
    EXPECT_TRUE(screen.setSize(1280, 720));
    EXPECT_FALSE(screen.setSize(1920, 1080));
    EXPECT_TRUE(screen.setSize(720, 720));
}

}  // namespace
