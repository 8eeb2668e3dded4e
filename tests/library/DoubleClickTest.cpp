/*
 * Checks how presses are counted into a series that triggers once enough of them come quickly.
 * PressAt moves the engine's time to each requested moment and presses there, and a listener on
 * the component counts the triggers.
 */
#include "library/Scripts/DoubleClick.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Context.h"

namespace {

class DoubleClickTest : public ::testing::Test {
protected:
    DoubleClick& build(int clicks) {
        auto root = std::make_unique<engine::Object>("Logo");
        auto& dc = root->addComponent<DoubleClick>();
        dc.numeberOfClicks = clicks;
        dc.onDoubleClick.addListener([this] { ++triggered; });
        object = &engine::world().addRoot(std::move(root));
        return dc;
    }
    // Presses at the given times, in seconds from now.
    void pressAt(const std::vector<double>& times) {
        // Times count from the moment of the call, so a second pressAt in the same test continues
        // after the first.
        const double start = engine::time().time();
        for (double t : times) {
            while (engine::time().time() + kFrame < start + t) engine::world().tick(kFrame);
            engine::ctx().input().pointer(engine::Input::PointerKind::Down, *object);
            // The loop stops with at most one frame left, and this last tick covers just the
            // remainder, so the press is handled at start + t.
            engine::world().tick(static_cast<float>(start + t - engine::time().time()));
        }
    }

    static constexpr float kFrame = 1.0f / 60;
    engine::ScopedContext scope;
    engine::Object* object = nullptr;
    int triggered = 0;
};

TEST_F(DoubleClickTest, SeriesOfPressesTriggerAsExpected) {
    struct Case {
        const char* what;
        int clicks;
        std::vector<double> times;
        int triggers;
    };
    // A press that clears an old series is not counted itself. With presses at 0, 1.5 and 1.7, the
    // second one clears and the third is the first of a new series, so nothing triggers; with 0.9
    // clearing, 1.0 and 1.2 make a full pair.
    const Case cases[] = {
        {"two presses 0.3 s apart", 2, {0.0, 0.3}, 1},
        {"two presses 0.7 s apart", 2, {0.0, 0.7}, 0},
        {"a third press clears the slow series", 2, {0.0, 0.7, 0.9}, 0},
        {"a new series after the cleared one", 2, {0.0, 0.7, 0.9, 1.0, 1.2}, 1},
        {"four quick presses are two series", 2, {0.0, 0.1, 0.2, 0.3}, 2},
        {"a series older than a second is dropped", 2, {0.0, 1.5, 1.7}, 0},
        {"three presses within 0.5 s", 3, {0.0, 0.2, 0.4}, 1},
        {"two of three presses", 3, {0.0, 0.2}, 0},
        {"three presses too slow", 3, {0.0, 0.3, 0.6}, 0},
    };
    for (const Case& c : cases) {
        // Each case gets its own context, so no time or object from the case before it affects the
        // count.
        engine::ScopedContext fresh;
        triggered = 0;
        build(c.clicks);
        pressAt(c.times);
        EXPECT_EQ(triggered, c.triggers) << c.what;
    }
}

TEST_F(DoubleClickTest, CompletedSeriesStartsOver) {
    DoubleClick& dc = build(2);
    pressAt({0.0, 0.2});
    EXPECT_EQ(dc.clicked, 0.0f);
    EXPECT_EQ(dc.clicktime, 0.0f);
    pressAt({0.1});
    EXPECT_EQ(dc.clicked, 1.0f);
    // The time kept is that of the first press in a series, and pressAt ends at exactly that time.
    EXPECT_FLOAT_EQ(dc.clicktime, static_cast<float>(engine::time().time()));
}

TEST_F(DoubleClickTest, CountSurvivesHidingAndShowing) {
    build(2);
    pressAt({0.0});
    object->setActive(false);
    object->setActive(true);
    pressAt({0.2});
    EXPECT_EQ(triggered, 1);
}

}  // namespace
