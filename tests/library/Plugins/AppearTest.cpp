/*
 * Checks the entrance Appear gives a panel whenever it is shown: it starts displaced by distance,
 * waits out delay and then glides to its place. With a rest height of 100 and a distance of -300
 * the panel starts at y = -200. Tests advance the world in frames of 1/60 s and read y in between.
 */
#include "library/Scripts/Plugins/Appear.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/MotionSetting.h"

namespace {

constexpr float kFrame = 1.0f / 60;
const engine::Vec3 kRest{40.0f, 100.0f, 0.0f};

class AppearTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto root = std::make_unique<engine::Object>("Canvas");
        panel = &root->addChild("Panel");
        panel->transform().localPosition = kRest;
        auto& appear = panel->addComponent<Appear>();
        appear.distance = {0.0f, -300.0f, 0.0f};
        appear.delay = 0.2f;
        // Adding the root shows the panel, so each test begins with an entrance already under way.
        engine::world().addRoot(std::move(root));
    }
    float y() const { return panel->transform().localPosition.y; }
    void run(float seconds) {
        // The small margin keeps rounding in t from adding a frame. run(0.18f) makes 11 ticks,
        // about 0.183 s, which is still inside the delay of 0.2 s.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::world().tick(kFrame);
    }
    // Checks one entrance from the moment the panel is shown.
    void expectEntrance() {
        EXPECT_FLOAT_EQ(y(), -200.0f);
        run(0.18f);
        EXPECT_FLOAT_EQ(y(), -200.0f) << "waits out the delay below its place";
        run(0.05f);
        float last = y();
        EXPECT_GT(last, -200.0f) << "moves once the delay is over";
        for (int i = 0; i < 180; ++i) {
            run(kFrame);
            EXPECT_GE(y(), last) << "glides up without turning back";
            EXPECT_LE(y(), kRest.y) << "never overshoots its place";
            last = y();
        }
        EXPECT_NEAR(y(), kRest.y, 0.05f);
        EXPECT_FLOAT_EQ(panel->transform().localPosition.x, kRest.x);
    }

    engine::ScopedContext scope;
    engine::Object* panel = nullptr;
};

TEST_F(AppearTest, SlidesInAfterTheDelayAndSettles) { expectEntrance(); }

TEST_F(AppearTest, CoversMostOfTheWayInAboutSmoothTime) {
    run(0.2f + 0.5f);
    // Half a second after the delay the panel must be above y = -50, the middle of its 300 units.
    EXPECT_GT(y(), -200.0f + 150.0f);
}

TEST_F(AppearTest, EveryShowingRepeatsTheWholeEntrance) {
    run(3.0f);
    panel->setActive(false);
    run(0.5f);
    panel->setActive(true);
    expectEntrance();
}

TEST_F(AppearTest, HidingDuringTheDelayRestartsItOnTheNextShowing) {
    run(0.15f);
    panel->setActive(false);
    run(0.1f);
    panel->setActive(true);
    // The two waits of 0.15 s together exceed the delay of 0.2 s, so a delay that carried on from
    // the first showing would be over by now.
    run(0.15f);
    EXPECT_FLOAT_EQ(y(), -200.0f) << "the full delay is waited again";
    run(1.5f);
    EXPECT_GT(y(), 90.0f);
}

TEST_F(AppearTest, StaysAtRestOnceArrived) {
    run(5.0f);
    EXPECT_NEAR(y(), kRest.y, 1e-3f);
    run(1.0f);
    EXPECT_NEAR(y(), kRest.y, 1e-3f);
}

TEST_F(AppearTest, WithMotionReducedEveryShowingIsInPlaceAtOnce) {
    MotionSetting::setReduced(true);
    // SetUp() has already shown the panel with full motion, so it is hidden and shown again for
    // the setting to count.
    panel->setActive(false);
    panel->setActive(true);
    EXPECT_FLOAT_EQ(y(), kRest.y);
    engine::world().tick(kFrame);
    // Once in place the panel must not keep asking for frames.
    EXPECT_FALSE(engine::world().wantsFrame());
    run(1.0f);
    EXPECT_FLOAT_EQ(y(), kRest.y);
}

}  // namespace
