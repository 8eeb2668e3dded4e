/*
 * Checks how a tick turns the real seconds it is given into game time. The seconds are first
 * clamped to between zero and the maximum and then multiplied by the time scale; the fixed steps
 * follow the scaled time, while the frame count rises with each tick even at scale zero.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <memory>

#include "Recorder.h"
#include "engine/core/Context.h"

namespace {

TEST(TimeTest, TheTimeScaleScalesGameTimeButNotRealTime) {
    struct Case {
        float scale;
        float expectedScale;  // negative scales stop the game instead
    };
    const Case cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {2.0f, 2.0f}, {0.0f, 0.0f}, {-1.0f, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::ScopedContext scope;
        engine::time().setTimeScale(c.scale);
        EXPECT_FLOAT_EQ(engine::time().timeScale(), c.expectedScale);
        // Ten frames of 0.1 s give 1 s of real time and 1 s times the scale of game time, for
        // example 2 s at scale 2. The sums are compared with a tolerance because rounding adds up.
        septet_test::frames(10, 0.1f);
        EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), 0.1f);
        EXPECT_FLOAT_EQ(engine::time().deltaTime(), 0.1f * c.expectedScale);
        EXPECT_NEAR(engine::time().unscaledTime(), 1.0, 1e-5);
        EXPECT_NEAR(engine::time().time(), 1.0 * c.expectedScale, 1e-5);
    }
}

TEST(TimeTest, AFrameTimeIsClampedToZeroAndTheMaximum) {
    struct Case {
        float realSeconds;
        float seen;
    };
    const Case cases[] = {
        {0.016f, 0.016f},
        {engine::Time::maximumDeltaTime, engine::Time::maximumDeltaTime},
        {2.0f, engine::Time::maximumDeltaTime},
        {-0.5f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.realSeconds);
        engine::ScopedContext scope;
        engine::time().setTimeScale(2.0f);
        engine::world().tick(c.realSeconds);
        EXPECT_FLOAT_EQ(engine::time().unscaledDeltaTime(), c.seen);
        // The scale comes after the clamp, so a game step may be twice the maximum.
        EXPECT_FLOAT_EQ(engine::time().deltaTime(), 2.0f * c.seen);
        EXPECT_NEAR(engine::time().time(), 2.0 * c.seen, 1e-6);
    }
}

TEST(TimeTest, FrameCountCountsTicks) {
    engine::ScopedContext scope;
    EXPECT_EQ(engine::time().frameCount(), 0);
    septet_test::frames(3);
    EXPECT_EQ(engine::time().frameCount(), 3);
    engine::time().setTimeScale(0.0f);
    septet_test::frames(2);
    EXPECT_EQ(engine::time().frameCount(), 5) << "a stopped game still draws frames";
}

TEST(TimeTest, FixedStepsFollowGameTime) {
    septet_test::CallLog log;
    engine::ScopedContext scope;
    auto& r = septet_test::record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), log);
    engine::time().setTimeScale(0.0f);
    septet_test::frames(30);
    EXPECT_EQ(r.count(septet_test::Recorder::FixedUpdate), 0);
    engine::time().setTimeScale(2.0f);
    // 5 frames of 0.1 s at scale 2 make 1 s of game time, and 50 steps in it means 0.02 s each.
    septet_test::frames(5, 0.1f);
    EXPECT_EQ(r.count(septet_test::Recorder::FixedUpdate), 50);
    EXPECT_NEAR(engine::time().fixedTime(), 1.0, 1e-5);
}

}  // namespace
