/*
 * Checks when the world asks for another frame, which lets a loop sleep while nothing moves. A
 * small component runs a given step on each update, and the fixture ticks the world once and then
 * reads whether a frame is wanted. Reading the frame time counts as a wish for more frames, just
 * as an explicit request does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Context.h"
#include "engine/core/World.h"

namespace {

// Runs `step` every frame while `running` holds.
class Mover : public engine::Component {
public:
    std::function<void()> step;
    bool running = true;

protected:
    void onUpdate() override {
        if (running && step) step();
    }
};

class FrameRequestTest : public ::testing::Test {
protected:
    Mover& add(std::function<void()> step) {
        auto root = std::make_unique<engine::Object>("Mover");
        auto& mover = root->addComponent<Mover>();
        mover.step = std::move(step);
        engine::world().addRoot(std::move(root));
        return mover;
    }
    bool frameWanted() {
        // The wish is formed during the tick, so the tick has to come before the question.
        engine::world().tick(1.0f / 60);
        return engine::world().wantsFrame();
    }

    engine::ScopedContext scope;
};

TEST_F(FrameRequestTest, WhatMovesOnFrameTimeKeepsFramesComingUntilItStops) {
    struct Case {
        const char* what;
        std::function<void()> step;
    };
    const Case cases[] = {
        {"reads the frame time", [] { (void)engine::time().deltaTime(); }},
        {"reads the unscaled frame time", [] { (void)engine::time().unscaledDeltaTime(); }},
        {"asks for the next frame", [] { engine::world().requestFrame(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets a context of its own, so movers of earlier cases are not in the world it
        // ticks.
        engine::ScopedContext fresh;
        Mover& mover = add(c.step);
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(frameWanted()) << "frame " << i;
        mover.running = false;
        EXPECT_FALSE(frameWanted()) << "stopped, it asks for nothing";
        EXPECT_FALSE(frameWanted());
    }
}

TEST_F(FrameRequestTest, AStillWorldWantsNoFrameAndARoutineOnlyWhenItsStepIsDue) {
    add(nullptr);
    EXPECT_FALSE(frameWanted());
    auto& mover = add(nullptr);
    // The closure is gone once this statement ends while the routine lives on, so it must capture
    // nothing; a capture would dangle after the first suspension.
    mover.startRoutine([]() -> engine::Routine {
        co_await engine::nextFrame();
        co_await engine::waitSeconds(2.0f);
    }());
    EXPECT_FALSE(frameWanted()) << "its first step ran; the next one waits 2 s";
    EXPECT_NEAR(*engine::world().secondsToNextRoutine(), 2.0, 1e-3) << "the loop sleeps until then";

    mover.startRoutine([]() -> engine::Routine {
        for (;;) co_await engine::nextFrame();
    }());
    // The endless routine is waiting for the next frame again after every step, so the sleeping
    // one no longer decides.
    EXPECT_TRUE(frameWanted()) << "a routine that steps every frame";
}

}  // namespace
