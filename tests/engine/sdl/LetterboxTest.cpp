/*
 * Checks how a fixed layout of 1080 x 1920 units is scaled and centred on an output of another
 * size. A table of outputs drives two parameterised tests, one on the scale and canvas, one on the
 * conversion between layout units and pixels. Two plain tests cover rectangles and an output
 * without area.
 */
#include "engine/sdl/Letterbox.h"

#include <gtest/gtest.h>

namespace {

// The scale is the smaller of width / 1080 and height / 1920. For 1920 x 1080 that is 0.5625, so
// the canvas is 607.5 wide and its left bar of 656.25 is cut to 656.
struct Case {
    int width, height;
    float scale;
    engine::PixelRect canvas;
};

// Portrait fits exactly; wider outputs get bars left and right, taller
// ones above and below, and odd leftovers are split on whole pixels.
const Case cases[] = {
    {1080, 1920, 1.0f, {0, 0, 1080, 1920}},
    {540, 960, 0.5f, {0, 0, 540, 960}},
    {1920, 1080, 0.5625f, {656, 0, 607.5f, 1080}},
    {1080, 2400, 1.0f, {0, 240, 1080, 1920}},
    {2160, 3840, 2.0f, {0, 0, 2160, 3840}},
    {601, 960, 0.5f, {30, 0, 540, 960}},
};

class LetterboxTest : public ::testing::TestWithParam<Case> {};

TEST_P(LetterboxTest, TheCanvasIsAsLargeAsFitsAndCentred) {
    const Case& c = GetParam();
    const engine::Letterbox box(c.width, c.height);
    EXPECT_FLOAT_EQ(box.scale(), c.scale);
    EXPECT_FLOAT_EQ(box.canvas().x, c.canvas.x);
    EXPECT_FLOAT_EQ(box.canvas().y, c.canvas.y);
    EXPECT_FLOAT_EQ(box.canvas().w, c.canvas.w);
    EXPECT_FLOAT_EQ(box.canvas().h, c.canvas.h);
}

TEST_P(LetterboxTest, LayoutCornersLandOnTheCanvasCornersAndBack) {
    const Case& c = GetParam();
    const engine::Letterbox box(c.width, c.height);
    // Layout coordinates start at the centre with y up, so the top left corner is (-540, 960).
    const engine::Vec2 topLeft = box.toPixels({-540, 960});
    const engine::Vec2 bottomRight = box.toPixels({540, -960});
    EXPECT_FLOAT_EQ(topLeft.x, box.canvas().x);
    EXPECT_FLOAT_EQ(topLeft.y, box.canvas().y);
    EXPECT_FLOAT_EQ(bottomRight.x, box.canvas().right());
    EXPECT_FLOAT_EQ(bottomRight.y, box.canvas().bottom());
    const engine::Vec2 back = box.toLayout(box.toPixels({123, -456}));
    EXPECT_NEAR(back.x, 123, 1e-3);
    EXPECT_NEAR(back.y, -456, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Outputs, LetterboxTest, ::testing::ValuesIn(cases));

TEST(LetterboxRectTest, YPointsUpAndTheSizeScales) {
    const engine::Letterbox box(540, 960);
    // At scale 0.5 the centre is pixel (270, 480); half the width of 500 leaves x = 20.
    const engine::PixelRect r = box.toPixels({0, 450}, {1000, 220});
    EXPECT_FLOAT_EQ(r.x, 20);
    EXPECT_FLOAT_EQ(r.y, 480 - 225 - 55);
    EXPECT_FLOAT_EQ(r.w, 500);
    EXPECT_FLOAT_EQ(r.h, 110);
}

TEST(LetterboxRectTest, AnEmptyOutputDoesNotDivideByZero) {
    const engine::Letterbox box(0, 0);
    EXPECT_GT(box.scale(), 0.0f);
}

}  // namespace
