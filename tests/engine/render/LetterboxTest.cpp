#include "engine/render/Letterbox.h"

#include <gtest/gtest.h>

#include "engine/core/Screen.h"

namespace {

struct LetterboxCase {
    int width, height;
    float scale;
    engine::PixelRect canvas;
    float layoutHeight;
};

// Portrait fits exactly; wider outputs get bars left and right, and odd
// leftovers are split on whole pixels. Taller outputs get no bars: the
// canvas keeps the output's width and grows in height to fill it.
const LetterboxCase cases[] = {
    {1080, 1920, 1.0f, {0, 0, 1080, 1920}, 1920},
    {540, 960, 0.5f, {0, 0, 540, 960}, 1920},
    {1920, 1080, 0.5625f, {656, 0, 607.5f, 1080}, 1920},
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
}

TEST_P(LetterboxTest, LayoutCornersLandOnTheCanvasCornersAndBack) {
    const LetterboxCase& c = GetParam();
    const engine::Letterbox box(c.width, c.height);
    const float half = c.layoutHeight / 2;
    const engine::Vec2 topLeft = box.toPixels({-540, half});
    const engine::Vec2 bottomRight = box.toPixels({540, -half});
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
    }
}

}  // namespace
