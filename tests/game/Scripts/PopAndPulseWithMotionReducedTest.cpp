// The game's pops and pulses with motion reduced: what they show stands
// still at its own size.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "game/Scripts/PopAnimation.h"
#include "game/Scripts/PulseAnimation.h"
#include "library/Scripts/MotionSetting.h"

namespace {

constexpr float frame = 1.0f / 60;

class PopAndPulseWithMotionReducedTest : public ::testing::Test {
protected:
    // Objects enter the world inactive, so a test can attach components and set fields such as the
    // delay before setActive(true) brings them into play.
    engine::Object& add(const char* name) {
        auto root = std::make_unique<engine::Object>(name);
        root->setActive(false);
        return engine::world().addRoot(std::move(root));
    }
    // Advances in whole frames, so a time that falls between two frames is rounded up to the next
    // one.
    static void run(float seconds) {
        for (float t = 0; t < seconds; t += frame) engine::world().tick(frame);
    }
    static float scale(const engine::Object& o) { return o.transform().localScale.x; }

    engine::ScopedContext scope;
};

TEST_F(PopAndPulseWithMotionReducedTest, APopShowsItsObjectAtItsOwnSizeFromTheFirstFrame) {
    engine::Object& banner = add("Banner");
    auto& pop = banner.addComponent<PopAnimation>();
    // The delay spans 18 frames and the loop below 60, so the size is checked both during the wait
    // and well after it.
    pop.delay = 0.3f;
    MotionSetting::setReduced(true);
    banner.setActive(true);
    EXPECT_EQ(scale(banner), 1.0f);
    EXPECT_FALSE(pop.running());
    for (int i = 0; i < 60; ++i) {
        engine::world().tick(frame);
        ASSERT_EQ(scale(banner), 1.0f) << "frame " << i;
    }
    // With motion back, the next pop grows from small again.
    MotionSetting::setReduced(false);
    pop.restart();
    EXPECT_LT(scale(banner), 1.0f);
}

TEST_F(PopAndPulseWithMotionReducedTest, APulseStandsStillAndOneUnderWaySettlesAtItsOwnSize) {
    engine::Object& rank = add("Rank");
    rank.addComponent<PulseAnimation>();
    rank.setActive(true);
    // The pulse has to be off its resting size first; otherwise the loop below would also pass for
    // a pulse that never started.
    run(0.1f);
    ASSERT_NE(scale(rank), 1.0f) << "pulses while motion is on";
    MotionSetting::setReduced(true);
    // The very first tick after the switch must already bring the scale back to exactly 1.
    for (int i = 0; i < 60; ++i) {
        engine::world().tick(frame);
        ASSERT_EQ(scale(rank), 1.0f) << "frame " << i;
    }
}

}  // namespace
