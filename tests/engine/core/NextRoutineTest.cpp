// How long a frame loop may sleep before a timed routine is due.

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/Context.h"

namespace {

// Does nothing itself; routines need a component to belong to, and this is the plainest one.
class Idle : public engine::Component {};

engine::Routine waitFor(float seconds) { co_await engine::waitSeconds(seconds); }
engine::Routine oneFrame() { co_await engine::nextFrame(); }
engine::Routine untilNever() { co_await engine::waitUntil([] { return false; }); }

class NextRoutineTest : public ::testing::Test {
protected:
    // The tick gives the component its first frame before a test starts a routine on it. With zero
    // seconds it adds no game time, so the waits below can be worked out from the test's own
    // ticks.
    Idle& addIdle(const char* name) {
        auto root = std::make_unique<engine::Object>(name);
        Idle& idle = root->addComponent<Idle>();
        engine::world().addRoot(std::move(root));
        engine::world().tick(0.0f);
        return idle;
    }
    // Empty when no routine will come due by time passing.
    static std::optional<double> due() { return engine::world().secondsToNextRoutine(); }

    engine::ScopedContext scope;
};

TEST_F(NextRoutineTest, NothingIsDueWithoutARoutine) {
    addIdle("Thing");
    EXPECT_FALSE(due());
}

TEST_F(NextRoutineTest, TheEarliestWaitOfTheActiveComponentsIsDue) {
    Idle& first = addIdle("First");
    Idle& second = addIdle("Second");
    first.startRoutine(waitFor(1.5f));
    second.startRoutine(waitFor(0.8f));
    engine::world().tick(0.25f);
    engine::world().tick(0.25f);
    ASSERT_TRUE(due());
    // Half a second has passed: 0.8 - 0.5 leaves 0.3 for the second and 1.5 - 0.5 leaves 1.0 for
    // the first, and the smaller one counts.
    EXPECT_NEAR(*due(), 0.3, 1e-6);
    // A hidden component's routines have ended with it.
    second.gameObject().setActive(false);
    EXPECT_NEAR(*due(), 1.0, 1e-6);
}

TEST_F(NextRoutineTest, WaitsAreMeasuredInRealTime) {
    struct Case {
        float timeScale;
        std::optional<double> due;
    };
    // The wait is divided by the time scale: one second at scale 2 is over after 0.5 real seconds,
    // at 0.5 after 2. At scale 0 game time stands still, so nothing comes due.
    const Case cases[] = {{1.0f, 1.0}, {2.0f, 0.5}, {0.5f, 2.0}, {0.0f, std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        // A context for this case alone, so that the time scale set for one case does not carry
        // over to the next.
        engine::ScopedContext fresh;
        addIdle("Thing").startRoutine(waitFor(1.0f));
        engine::time().setTimeScale(c.timeScale);
        ASSERT_EQ(due().has_value(), c.due.has_value());
        if (c.due) {
            EXPECT_NEAR(*due(), *c.due, 1e-6);
        }
    }
}

TEST_F(NextRoutineTest, NextFramesAreDueAtOnceAndConditionsSoon) {
    Idle& thing = addIdle("Thing");
    thing.startRoutine(untilNever());
    // A condition has no known time, so the loop is told to come back after a fixed interval to
    // check it.
    EXPECT_EQ(due(), engine::Routine::conditionCheckSeconds);
    thing.startRoutine(oneFrame());
    // The routine waiting for the next frame is due sooner than the condition check and decides
    // the result. The tick below finishes it, and the interval applies again.
    EXPECT_EQ(due(), 0.0);
    engine::world().tick(0.01f);
    EXPECT_EQ(due(), engine::Routine::conditionCheckSeconds);
}

TEST_F(NextRoutineTest, AnOverdueWaitIsDueAtOnce) {
    addIdle("Thing").startRoutine(waitFor(0.1f));
    // Moves the clock on without running routines, so the wait is 0.2 s overdue. The result stops
    // at 0 instead of going negative.
    engine::time().beginFrame(0.3f);
    EXPECT_EQ(due(), 0.0);
}

TEST(FrameWakerTest, AFrameAskedForFromAnotherThreadWakesTheLoop) {
    engine::ScopedContext scope;
    scope->requestFrame();  // no loop yet: nothing happens
    // Atomic because the waker runs on the thread that asks for the frame.
    std::atomic<int> wakes{0};
    scope->setFrameWaker([&wakes] { ++wakes; });
    // Joining first means that the request is finished when the count is read.
    std::thread([&scope] { scope->requestFrame(); }).join();
    EXPECT_EQ(wakes, 1);
    // Takes the waker away, after which a request does nothing, just as before one was set.
    scope->setFrameWaker(nullptr);
    scope->requestFrame();
    EXPECT_EQ(wakes, 1);
}

}  // namespace
