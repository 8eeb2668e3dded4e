/*
 * Checks one step function that moves a position towards a target and updates the velocity it is
 * given, which the caller carries from step to step.
 */
#include "engine/core/SmoothDamp.h"

#include <gtest/gtest.h>

namespace {

using engine::Vec3;

TEST(SmoothDampTest, ClippedDistanceMovesAbout49AndAHalfUnitsAStep) {
    // Smooth time 0.1, maximum speed 500, step time 1: the distance taken
    // into account is 50 units, of which all but a two-thousandth is covered.
    Vec3 velocity;
    // The target is 780 units away but only 500 * 0.1 = 50 count, so y goes from 55 to about
    // 5.502.
    const Vec3 next = engine::smoothDamp({0, 55, 0}, {0, -725, 0}, velocity, 0.1f, 500.0f, 1.0f);
    EXPECT_NEAR(next.y, 55.0f - 49.498f, 0.001f);
    EXPECT_EQ(next.x, 0.0f);
    EXPECT_LT(velocity.y, 0.0f);
}

TEST(SmoothDampTest, NeverPassesTheTargetAndStaysOnIt) {
    Vec3 velocity{0, -400, 0};  // rushing towards the target
    Vec3 at{0, 10, 0};
    for (int i = 0; i < 30; ++i) {
        // Moving at -400 for a whole second would land at -390, so the first step must be held
        // back at the target.
        at = engine::smoothDamp(at, {0, 0, 0}, velocity, 0.1f, 500.0f, 1.0f);
        ASSERT_GE(at.y, 0.0f) << "step " << i;
    }
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
}

TEST(SmoothDampTest, UnlimitedSpeedSettlesWithinTheSmoothTime) {
    Vec3 velocity;
    Vec3 at{100, 0, 0};
    // 25 steps of 0.02 s make up the 0.5 s smooth time.
    for (int i = 0; i < 25; ++i) at = engine::smoothDamp(at, {0, 0, 0}, velocity, 0.5f, engine::unlimitedSpeed, 0.02f);
    EXPECT_GT(at.x, 0.0f);
    EXPECT_LT(at.x, 50.0f) << "half a second brings it most of the way";
}

TEST(SmoothDampTest, StepOfNoTimeStaysWhereItIs) {
    Vec3 velocity{0, 3, 0};
    const Vec3 at = engine::smoothDamp({1, 2, 3}, {0, 0, 0}, velocity, 0.1f, 500.0f, 0.0f);
    EXPECT_EQ(at, (Vec3{1, 2, 3}));
    EXPECT_EQ(velocity, (Vec3{0, 3, 0}));
}

}  // namespace
