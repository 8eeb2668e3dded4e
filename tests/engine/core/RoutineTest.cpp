/*
 * Runs coroutine routines on a recorder component and checks when they advance, when they end and
 * whether their frames are freed. A routine's body begins inside startRoutine, runs to its first
 * wait and is then resumed by world ticks. Steps write to the same call log as the component's own
 * calls, so one ordered list shows both. The helper coroutines keep pointers and references to
 * test data, which must therefore outlive the routine. Tests that loop over cases open a new
 * context for each case, and the world and time calls then go to that one.
 */
#include "engine/core/Routine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Recorder.h"
#include "engine/core/Context.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using septet_test::record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sets a flag when the routine's frame is freed, so a test can tell a
// stopped routine from one left suspended for ever.
struct FrameGuard {
    bool* freed;
    ~FrameGuard() { *freed = true; }
};

engine::Routine steps(Recorder& r) {
    r.note("step 1");
    co_await engine::nextFrame();
    r.note("step 2");
    co_await engine::nextFrame();
    r.note("step 3");
}

// The guard is built before the wait and lives in the coroutine's frame, so it sets the flag both
// when the routine finishes and when it is destroyed while suspended.
engine::Routine waitThenNote(Recorder& r, float seconds, bool* freed) {
    FrameGuard guard{freed};
    co_await engine::waitSeconds(seconds);
    r.note("waited");
}

engine::Routine untilThenNote(Recorder& r, const bool* flag) {
    co_await engine::waitUntil([flag] { return *flag; });
    r.note("condition");
}

engine::Routine forEver(Recorder& r, bool* freed) {
    FrameGuard guard{freed};
    for (;;) {
        co_await engine::nextFrame();
        r.note("tick");
    }
}

engine::Routine throwAfterAFrame() {
    co_await engine::nextFrame();
    throw std::runtime_error("routine failed");
}

class RoutineTest : public ::testing::Test {
protected:
    // A started component, with the log cleared.
    Recorder& addThing(const char* name = "Thing") {
        Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>(name)), log);
        // onStart comes with the first tick, so one frame is needed before the clear to keep it
        // out of the tests' expectations.
        frame();
        log.clear();
        return r;
    }
    void frame(float seconds = 1.0f / 60) { engine::world().tick(seconds); }

    // Declared before the context: routines still running when it ends
    // write to them as their frames go.
    CallLog log;
    bool freed = false;
    bool otherFreed = false;
    engine::ScopedContext scope;
};

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOneStepAFrame) {
    Recorder& r = addThing();
    log.clear();
    r.startRoutine(steps(r));
    EXPECT_THAT(log, ElementsAre("Thing.step 1"));
    EXPECT_EQ(r.runningRoutines(), 1u);
    frame();
    EXPECT_THAT(log, ElementsAre("Thing.step 1", "Thing.step 2"));
    frame();
    frame();
    EXPECT_THAT(log, ElementsAre("Thing.step 1", "Thing.step 2", "Thing.step 3"));
    EXPECT_EQ(r.runningRoutines(), 0u);
}

TEST_F(RoutineTest, WaitSecondsCountsGameTimeSoTheTimeScaleApplies) {
    struct Case {
        float timeScale;
        int framesToFinish;  // frames of 0.05 s until 0.49 s of game time pass
    };
    // Each frame adds 0.05 s times the scale: 0.49 / 0.05 = 9.8 gives 10 frames, 0.49 / 0.1 = 4.9
    // gives 5 and 0.49 / 0.025 = 19.6 gives 20. Waiting 0.49 s keeps the end clear of a frame
    // boundary, where float rounding could move it by one frame.
    const Case cases[] = {{1.0f, 10}, {2.0f, 5}, {0.5f, 20}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time scale " << c.timeScale);
        CallLog calls;
        bool waitFreed = false;
        engine::ScopedContext fresh;
        Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), calls);
        engine::time().setTimeScale(c.timeScale);
        r.startRoutine(waitThenNote(r, 0.49f, &waitFreed));
        septet_test::frames(c.framesToFinish - 1, 0.05f);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thing.waited"), 0);
        frame(0.05f);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thing.waited"), 1);
        EXPECT_TRUE(waitFreed);
    }
}

TEST_F(RoutineTest, WaitSecondsNeverEndsWhileTheGameIsStopped) {
    Recorder& r = addThing();
    engine::time().setTimeScale(0.0f);
    r.startRoutine(waitThenNote(r, 0.1f, &freed));
    septet_test::frames(100);
    EXPECT_EQ(r.runningRoutines(), 1u);
    engine::time().setTimeScale(1.0f);
    // At 1/60 s a frame, 0.1 s is 6 frames; the seventh leaves room for rounding in the sum.
    septet_test::frames(7);
    EXPECT_EQ(r.runningRoutines(), 0u);
    EXPECT_TRUE(freed);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFrameTheConditionHolds) {
    Recorder& r = addThing();
    log.clear();
    bool flag = false;
    r.startRoutine(untilThenNote(r, &flag));
    frame();
    frame();
    EXPECT_THAT(log, IsEmpty());
    flag = true;
    frame();
    EXPECT_THAT(log, ElementsAre("Thing.condition"));

    log.clear();
    r.startRoutine(untilThenNote(r, &flag));
    EXPECT_THAT(log, ElementsAre("Thing.condition")) << "a condition that already holds does not wait";
}

// A routine ends, and its frame is freed, when its component stops being
// active and enabled in any way.
TEST_F(RoutineTest, EndsWhenItsComponentIsDisabledHiddenOrDestroyed) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> stop;
        int lastSteps;  // steps it still takes after the stop
    };
    const Case cases[] = {
        {"component disabled", [](Recorder& r) { r.setEnabled(false); }, 0},
        {"object hidden", [](Recorder& r) { r.gameObject().setActive(false); }, 0},
        {"parent hidden", [](Recorder& r) { r.gameObject().parent()->setActive(false); }, 0},
        {"component destroyed", [](Recorder& r) { engine::world().destroy(r); }, 0},
        {"object destroyed", [](Recorder& r) { engine::world().destroy(r.gameObject()); }, 0},
        // The old screen plays its frame to the end.
        {"screen replaced", [](Recorder&) { engine::world().loadScene("Empty"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog calls;
        bool routineFreed = false;
        engine::ScopedContext fresh;
        engine::world().registerScene("Empty", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
        auto root = std::make_unique<engine::Object>("Root");
        Recorder& r = record(root->addChild("Thing"), calls);
        engine::world().addRoot(std::move(root));
        r.startRoutine(forEver(r, &routineFreed));
        frame();
        ASSERT_THAT(calls, ElementsAre("Thing.onCreate", "Thing.onEnable", "Thing.onStart", "Thing.tick"));

        c.stop(r);
        frame();
        frame();
        EXPECT_TRUE(routineFreed);
        // One tick was logged before the stop. The two frames after it would show any further
        // step: none when the component is disabled, hidden or destroyed, and one for the replaced
        // screen, whose load is applied only at the end of the first of them.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thing.tick"), 1 + c.lastSteps);
    }
}

TEST_F(RoutineTest, ARoutineMayStopItsComponentsRoutinesAndStartNewOnes) {
    struct Case {
        const char* name;
        std::function<void(Recorder&)> stop;
        bool waitFirst;  // whether the stop comes after a wait or in the first step
    };
    const Case cases[] = {
        {"stopAllRoutines in the first step", [](Recorder& r) { r.stopAllRoutines(); }, false},
        {"stopAllRoutines after a wait", [](Recorder& r) { r.stopAllRoutines(); }, true},
        {"disable and enable in the first step",
         [](Recorder& r) {
             // Off and on again inside one step: the routines from before must still end, even
             // though the component is enabled once more by the next frame.
             r.setEnabled(false);
             r.setEnabled(true);
         },
         false},
        {"hide and show after a wait",
         [](Recorder& r) {
             r.gameObject().setActive(false);
             r.gameObject().setActive(true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog calls;
        bool runningFreed = false, replacementFreed = false;
        engine::ScopedContext fresh;
        Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), calls);
        frame();
        calls.clear();
        r.startRoutine(forEver(r, &runningFreed));
        // A coroutine lambda reads its captures through the closure object, not from its own
        // frame. The closure is therefore kept in a named local that outlasts the three frames
        // below; a temporary would be gone before the first resume.
        auto restart = [&](Recorder& self) -> engine::Routine {
            if (c.waitFirst) co_await engine::nextFrame();
            c.stop(self);
            // The calling routine is itself among those stopped, yet it carries on to the end of
            // this step, and the routine it starts next must not be swept away with the old ones.
            self.note("stopped");
            self.startRoutine(waitThenNote(self, 0.0f, &replacementFreed));
            self.note("still running");
        };
        r.startRoutine(restart(r));
        septet_test::frames(3);

        EXPECT_TRUE(runningFreed) << "the routines that ran before the stop end";
        EXPECT_TRUE(replacementFreed);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thing.still running"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Thing.waited"), 1) << "the routine started after the stop runs";
        // With a wait first, forEver may tick once in the frame in which the stop comes, as it was
        // started earlier; without the wait, the stop comes before any frame and no tick is
        // possible.
        EXPECT_LE(std::count(calls.begin(), calls.end(), "Thing.tick"), 1);
        EXPECT_EQ(r.runningRoutines(), 0u);
    }
}

TEST_F(RoutineTest, AThrowingRoutineIsLoggedAndTheOtherRoutinesGoOn) {
    auto& logSink = septet_test::memoryLog(scope);
    Recorder& thing = addThing("Thing");
    Recorder& other = addThing("Other");
    // The failing routine is started first, so that the one behind it on the same component shows
    // whether the pass goes on after the exception.
    thing.startRoutine(throwAfterAFrame());
    thing.startRoutine(forEver(thing, &freed));
    other.startRoutine(forEver(other, &otherFreed));
    log.clear();
    frame();
    frame();

    const auto exceptions = septet_test::messagesAt(logSink, engine::LogLevel::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_THAT(exceptions[0], ::testing::HasSubstr("routine failed"));
    EXPECT_THAT(log, ElementsAre("Thing.tick", "Other.tick", "Thing.tick", "Other.tick"))
        << "a routine after the failing one on the same component runs in the same frame";
    EXPECT_EQ(thing.runningRoutines(), 1u);
}

TEST_F(RoutineTest, ARoutineThrowingInItsFirstStepIsLoggedAndDropped) {
    auto& logSink = septet_test::memoryLog(scope);
    Recorder& r = addThing();
    auto throwAtOnce = []() -> engine::Routine {
        throw std::runtime_error("failed at once");
        // Makes the lambda a coroutine although it is never reached. Without it the exception
        // would leave the plain call, before startRoutine is even entered.
        co_return;
    };
    r.startRoutine(throwAtOnce());
    EXPECT_EQ(r.runningRoutines(), 0u);
    EXPECT_EQ(septet_test::messagesAt(logSink, engine::LogLevel::Exception).size(), 1u);
    frame();
    EXPECT_EQ(logSink.count("failed at once"), 1u);
}

TEST_F(RoutineTest, AnInactiveComponentCannotStartARoutine) {
    auto& logSink = septet_test::memoryLog(scope);
    Recorder& r = addThing();
    r.gameObject().setActive(false);
    log.clear();
    // Calling steps only makes the routine; its first note would come from startRoutine, so the
    // empty log shows that the body never began.
    r.startRoutine(steps(r));
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(r.runningRoutines(), 0u);
    EXPECT_EQ(septet_test::messagesAt(logSink, engine::LogLevel::Warning).size(), 1u);
}

TEST_F(RoutineTest, RoutinesStartedFromFrameCallsRunToTheEnd) {
    Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), log);
    r.action[Recorder::Start] = [](Recorder& self) { self.startRoutine(steps(self)); };
    r.action[Recorder::Update] = [](Recorder& self) {
        // The recorder counts a call before running its action, so the count is already 1 in the
        // first update. Later updates must not start more routines, or the total of 2 below would
        // not hold.
        if (self.count(Recorder::Update) == 1) self.startRoutine(steps(self));
    };
    log.clear();
    septet_test::frames(4);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Thing.step 3"), 2);
}

}  // namespace

namespace {

// A routine started from onCreate runs: the component is being brought up,
// and onEnable follows at once.
TEST(RoutineFromCreateTest, ARoutineStartedInOnCreateRuns) {
    CallLog calls;
    engine::ScopedContext scope;
    auto object = std::make_unique<engine::Object>("Thing");
    Recorder& r = record(*object, calls);
    // The action must be set before addRoot, since onCreate runs inside that call.
    r.action[Recorder::Create] = [](Recorder& self) { self.startRoutine(steps(self)); };
    engine::world().addRoot(std::move(object));
    // Step 1 falls between the two calls because startRoutine runs it at once, inside onCreate.
    EXPECT_THAT(calls, ElementsAre("Thing.onCreate", "Thing.step 1", "Thing.onEnable"));
    engine::world().tick(0.02f);
    EXPECT_THAT(calls, ElementsAre("Thing.onCreate", "Thing.step 1", "Thing.onEnable", "Thing.onStart", "Thing.step 2"));
}

}  // namespace
