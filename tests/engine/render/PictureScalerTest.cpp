/*
 * Checks resizing and corner rounding on tiny pictures whose results can be worked out by hand.
 * Pictures hold four bytes a pixel, red, green, blue and alpha, row after row. Resizing returns a
 * new picture, while rounding changes the alpha of the one it is given.
 */
#include "engine/render/PictureScaler.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace {

using engine::PictureScaler;

PictureScaler::Picture uniform(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    PictureScaler::Picture p{w, h, {}};
    for (int i = 0; i < w * h; ++i) p.rgba.insert(p.rgba.end(), {r, g, b, a});
    return p;
}

std::array<int, 4> pixel(const PictureScaler::Picture& p, int x, int y) {
    // In a picture 2 wide, pixel (0, 1) starts at byte (1 × 2 + 0) × 4 = 8. Nothing checks the
    // range, so x and y must lie inside the picture.
    const std::uint8_t* q = &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
    return {q[0], q[1], q[2], q[3]};
}

TEST(PictureScalerTest, ShrinkingAveragesCoverageButClearPixelsGiveNoColour) {
    // One opaque red pixel and three clear black ones.
    PictureScaler::Picture p{2, 2, {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}};
    const auto small = PictureScaler::resize(p, 1, 1);
    // Alpha is the plain average, 255 / 4 = 63.75, rounded to 64. Colour is weighted by alpha, so
    // the clear black pixels do not darken the red.
    EXPECT_EQ(pixel(small, 0, 0), (std::array<int, 4>{255, 0, 0, 64}));
}

TEST(PictureScalerTest, ShrinkingByAnUnevenFactorWeighsPartlyCoveredPixels) {
    // Three columns: white, white, black; into two: the second takes half
    // a white and a whole black column.
    PictureScaler::Picture p{3, 1, {255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255}};
    const auto out = PictureScaler::resize(p, 2, 1);
    EXPECT_EQ(pixel(out, 0, 0)[0], 255);
    // Each output column covers 1.5 input columns: (0.5 × 255 + 1 × 0) / 1.5 = 85.
    EXPECT_NEAR(pixel(out, 1, 0)[0], 85, 1);
    EXPECT_EQ(pixel(out, 1, 0)[3], 255);
}

TEST(PictureScalerTest, TheSameSizeIsACopyAndEnlargingKeepsAnEvenPictureEven) {
    const auto p = uniform(7, 5, 10, 200, 30, 255);
    EXPECT_EQ(PictureScaler::resize(p, 7, 5).rgba, p.rgba);
    const auto big = PictureScaler::resize(p, 20, 13);
    EXPECT_EQ(big.width, 20);
    EXPECT_EQ(big.height, 13);
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 20; ++x) EXPECT_EQ(pixel(big, x, y), (std::array<int, 4>{10, 200, 30, 255}));
}

TEST(PictureScalerTest, RoundedCornersAreClearAtTheCornerAndSoftAlongTheArc) {
    auto p = uniform(40, 30, 0, 0, 0, 255);
    PictureScaler::roundCorners(p, 10);
    for (auto [x, y] : {std::pair{0, 0}, {39, 0}, {0, 29}, {39, 29}}) EXPECT_EQ(pixel(p, x, y)[3], 0) << x << "," << y;
    EXPECT_EQ(pixel(p, 20, 0)[3], 255);  // straight edges
    EXPECT_EQ(pixel(p, 0, 15)[3], 255);
    EXPECT_EQ(pixel(p, 10, 10)[3], 255);
    int soft = 0;
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) soft += pixel(p, x, y)[3] > 0 && pixel(p, x, y)[3] < 255;
    // Counts partly clear pixels in one corner's 10 x 10 square; a hard-edged cut would give none.
    EXPECT_GE(soft, 8);
}

}  // namespace
