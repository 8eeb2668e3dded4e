/*
 * Checks where the game window opens: the placement worked out for a first run, and what a later
 * run makes of the stored one. remember() writes a placement to a store, and remembered() reads it
 * back fitted to the displays present now, or gives nothing when it cannot be used.
 */
#include "engine/sdl/WindowPlacement.h"

#include <gtest/gtest.h>

#include "engine/services/MemoryPreferenceStore.h"

namespace {

using engine::ScreenArea;
using engine::WindowPlacement;

struct FitCase {
    ScreenArea usable;
    int width, height;
};

// 16:9 on a landscape display, 9:16 on a portrait one, never more than
// 9/10 of the usable area, never below the smallest window.
const FitCase fits[] = {
    {{0, 0, 1920, 1050}, 1280, 720},
    {{0, 0, 2560, 1400}, 1280, 720},
    {{0, 0, 1366, 728}, 1164, 654},
    {{0, 0, 1080, 1860}, 540, 960},
    {{0, 0, 768, 984}, 497, 885},
    {{0, 0, 320, 200}, 480, 270},
    {{0, 0, 0, 0}, 1280, 720},
};

class WindowFittingTest : public ::testing::TestWithParam<FitCase> {};

// For 1366 x 728 the height decides: nine tenths of 728 is 655.2, and 16:9 at that height is about
// 1164 wide, within nine tenths of 1366. An empty area still gives 1280 x 720.
TEST_P(WindowFittingTest, TheFirstWindowFitsTheDisplayInTheGamesShape) {
    const FitCase& c = GetParam();
    const WindowPlacement p = WindowPlacement::fitting(c.usable);
    EXPECT_EQ(p.width, c.width);
    EXPECT_EQ(p.height, c.height);
    EXPECT_FALSE(p.fullScreen);
    // The last two areas are narrower than their window, so centring is checked for the others:
    // 1366 x 728 gives x 101 and y 37.
    if (c.usable.width > c.width) {
        EXPECT_EQ(p.x, c.usable.x + (c.usable.width - c.width) / 2);
        EXPECT_EQ(p.y, c.usable.y + (c.usable.height - c.height) / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowFittingTest, ::testing::ValuesIn(fits));

const std::vector<ScreenArea> twoDisplays = {{0, 0, 1920, 1050}, {1920, 0, 1280, 1000}};

TEST(WindowPlacementTest, ANewRunOpensWhereTheLastOneLeftOff) {
    engine::MemoryPreferenceStore store;
    EXPECT_FALSE(WindowPlacement::remembered(store, twoDisplays));
    WindowPlacement left;
    left.x = 2000;
    left.y = 100;
    left.width = 1000;
    left.height = 700;
    left.fullScreen = true;
    left.remember(store);
    const auto back = WindowPlacement::remembered(store, twoDisplays);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, 2000);
    EXPECT_EQ(back->y, 100);
    EXPECT_EQ(back->width, 1000);
    EXPECT_EQ(back->height, 700);
    EXPECT_TRUE(back->fullScreen);
}

struct Kept {
    int x, y, width, height;
    int wantX, wantY, wantWidth, wantHeight;
};

// Displays change between runs: a window is kept on the display it lies
// most on, shrunk to it and moved within it; one whose display is gone
// comes back on the main one.
const Kept kept[] = {
    {100, 50, 1280, 720, 100, 50, 1280, 720},
    {1800, 100, 1000, 700, 1920, 100, 1000, 700},
    {5000, 3000, 800, 600, 1120, 450, 800, 600},
    {-300, -40, 3000, 1200, 0, 0, 1920, 1050},
};

class KeptPlacementTest : public ::testing::TestWithParam<Kept> {};

// A window from 1800 to 2800 has 120 pixels on the first display and 880 on the second, so it
// moves to the second's left edge, 1920. One at 5000, 3000 touches neither and lands in the main
// display's lower right corner: 1920 - 800 and 1050 - 600.
TEST_P(KeptPlacementTest, TheWindowComesBackOnADisplay) {
    const Kept& c = GetParam();
    engine::MemoryPreferenceStore store;
    WindowPlacement{c.x, c.y, c.width, c.height, false}.remember(store);
    const auto back = WindowPlacement::remembered(store, twoDisplays);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->x, c.wantX);
    EXPECT_EQ(back->y, c.wantY);
    EXPECT_EQ(back->width, c.wantWidth);
    EXPECT_EQ(back->height, c.wantHeight);
}

INSTANTIATE_TEST_SUITE_P(Displays, KeptPlacementTest, ::testing::ValuesIn(kept));

TEST(WindowPlacementTest, WhatCannotBeAWindowIsForgotten) {
    engine::MemoryPreferenceStore store;
    WindowPlacement{0, 0, 100, 720, false}.remember(store);
    EXPECT_FALSE(WindowPlacement::remembered(store, twoDisplays));
    store.setString("windowWidth", "wide");
    EXPECT_FALSE(WindowPlacement::remembered(store, twoDisplays));
    // This placement is a usable one, so it is the empty list of displays that leaves nothing to
    // return.
    WindowPlacement{0, 0, 1280, 720, false}.remember(store);
    EXPECT_FALSE(WindowPlacement::remembered(store, {}));
}

}  // namespace
