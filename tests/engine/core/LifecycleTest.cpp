/*
 * Pins down which lifecycle calls a component gets, in which order and at which moment. Most tests
 * build a tree of recorders that write to a shared log, attach it to the world, then tick, hide,
 * show, disable or destroy, and compare the log after each step. Creation and enabling happen at
 * once when a component becomes active in the world, while onStart waits for a frame and comes
 * before the first update. The log is declared before the context throughout, because recorders
 * may still write to it while the context is being torn down.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Context.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using septet_test::record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Roots = std::vector<std::unique_ptr<engine::Object>>;

TEST(LifecycleTest, AttachingADetachedTreeCreatesAndEnablesItInTreeOrder) {
    CallLog log;
    engine::ScopedContext scope;
    auto root = std::make_unique<engine::Object>("Root");
    record(*root, log, "A");
    record(*root, log, "B");
    record(root->addChild("Child"), log);
    EXPECT_THAT(log, IsEmpty()) << "a detached tree gets no calls";

    engine::world().addRoot(std::move(root));
    // Creation and enabling are paired per component rather than run as two passes over the tree:
    // A is fully enabled before B is created, and both come before the child.
    EXPECT_THAT(log, ElementsAre("A.onCreate", "A.onEnable", "B.onCreate", "B.onEnable", "Child.onCreate",
                                 "Child.onEnable"));

    log.clear();
    engine::world().tick(1.0f / 60);
    engine::world().tick(1.0f / 60);
    EXPECT_THAT(log, ElementsAre("A.onStart", "B.onStart", "Child.onStart")) << "onStart once, on the first frame";
}

// Every way an object reaches the loaded screen creates and enables its
// components at that moment, not before.
TEST(LifecycleTest, EachWayOfAttachingCreatesTheComponentsAtThatMoment) {
    // A route has two steps so that the test can look at the log in between. What prepare does
    // must leave the log empty, and the function it returns is the one that makes the component
    // live.
    struct Route {
        const char* name;
        // Builds "Thing" with a recorder, leaves it detached, returns the
        // step that attaches it.
        std::function<std::function<void()>(CallLog&)> prepare;
    };
    const Route routes[] = {
        {"addRoot",
         [](CallLog& log) {
             // std::function needs a callable that can be copied, and a lambda that owns a
             // unique_ptr cannot be. The shared_ptr around it makes the capture copyable, and the
             // object is moved out when the step runs.
             auto thing = std::make_shared<std::unique_ptr<engine::Object>>(std::make_unique<engine::Object>("Thing"));
             record(**thing, log);
             return [thing] { engine::world().addRoot(std::move(*thing)); };
         }},
        {"scene load",
         [](CallLog& log) {
             engine::world().registerScene("Scene", [&log] {
                 Roots roots;
                 roots.push_back(std::make_unique<engine::Object>("Thing"));
                 record(*roots.back(), log);
                 return roots;
             });
             // Loading is accepted here but not carried out: the builder runs when the pending
             // changes are applied, which is the step returned below.
             EXPECT_TRUE(engine::world().loadScene("Scene"));
             return [] { engine::world().applyPendingChanges(); };
         }},
        {"instantiate as a root",
         [](CallLog& log) {
             engine::world().registerTemplate("Thing", [&log] {
                 auto thing = std::make_unique<engine::Object>("Thing");
                 record(*thing, log);
                 return thing;
             });
             // The lambda returns nothing because ASSERT macros leave the function with a plain
             // return, which a function with a result would not accept.
             return [] { ASSERT_NE(engine::world().instantiate("Thing"), nullptr); };
         }},
        {"instantiate under a live parent",
         [](CallLog& log) {
             // The parent has no recorder, so making it live leaves the log empty.
             engine::Object& parent = engine::world().addRoot(std::make_unique<engine::Object>("Parent"));
             engine::world().registerTemplate("Thing", [&log] {
                 auto thing = std::make_unique<engine::Object>("Thing");
                 record(*thing, log);
                 return thing;
             });
             return [&parent] { ASSERT_EQ(engine::world().instantiate("Thing", &parent)->parent(), &parent); };
         }},
        {"addChild to a live parent",
         [](CallLog& log) {
             engine::Object& parent = engine::world().addRoot(std::make_unique<engine::Object>("Parent"));
             auto thing = std::make_shared<std::unique_ptr<engine::Object>>(std::make_unique<engine::Object>("Thing"));
             record(**thing, log);
             return [thing, &parent] { parent.addChild(std::move(*thing)); };
         }},
        {"addComponent on a live object",
         [](CallLog& log) {
             engine::Object& thing = engine::world().addRoot(std::make_unique<engine::Object>("Thing"));
             // Here the object is live already, and adding the recorder is itself the attaching
             // step.
             return [&thing, &log] { record(thing, log); };
         }},
        {"setParent of a detached child to a live parent",
         [](CallLog& log) {
             engine::Object& parent = engine::world().addRoot(std::make_unique<engine::Object>("Parent"));
             // The holder stays detached and owns Thing until setParent moves it over to the live
             // parent. It has to be kept alive by the closure up to that point.
             auto holder = std::make_shared<std::unique_ptr<engine::Object>>(std::make_unique<engine::Object>("Holder"));
             record((*holder)->addChild("Thing"), log);
             return [holder, &parent] { (*holder)->child(0).setParent(parent); };
         }},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        CallLog log;
        engine::ScopedContext scope;
        // Needs the context above, since the routes register scenes and add parents through the
        // current world.
        auto attach = route.prepare(log);
        EXPECT_THAT(log, IsEmpty());
        attach();
        EXPECT_THAT(log, ElementsAre("Thing.onCreate", "Thing.onEnable"));
        // Routes with a live parent put the object at Parent/Thing, the others make it a root. One
        // loop body can check both.
        Recorder* thing = engine::world().findPath("Parent/Thing")
                              ? engine::world().findPath("Parent/Thing")->getComponent<Recorder>()
                              : engine::world().find("Thing")->getComponent<Recorder>();
        ASSERT_NE(thing, nullptr);
        engine::world().tick(1.0f / 60);
        // The first tick after attaching brings both onStart and an update, whichever route was
        // taken.
        EXPECT_EQ(thing->count(Recorder::Start), 1);
        EXPECT_EQ(thing->count(Recorder::Update), 1);
    }
}

TEST(LifecycleTest, AnObjectHiddenAtBuildIsCreatedWhenFirstShownAndOnlyThen) {
    CallLog log;
    engine::ScopedContext scope;
    auto root = std::make_unique<engine::Object>("Root");
    record(*root, log);
    engine::Object& box = root->addChild("Box");
    record(box, log);
    record(box.addChild("Inner"), log);
    // Hidden before the tree is attached, so neither Box nor Inner is created along with Root, and
    // the first tick does not start them either.
    box.setActive(false);
    engine::world().addRoot(std::move(root));
    engine::world().tick(1.0f / 60);
    EXPECT_THAT(log, ElementsAre("Root.onCreate", "Root.onEnable", "Root.onStart"));

    log.clear();
    box.setActive(true);
    // Showing the box creates and enables the whole subtree within the setActive call. onStart is
    // missing because no frame has run yet.
    EXPECT_THAT(log, ElementsAre("Box.onCreate", "Box.onEnable", "Inner.onCreate", "Inner.onEnable"));

    log.clear();
    // Hidden again before a frame could start it: the components get onDisable although onStart
    // has not come.
    box.setActive(false);
    EXPECT_THAT(log, UnorderedElementsAre("Box.onDisable", "Inner.onDisable"));

    log.clear();
    box.setActive(true);
    engine::world().tick(1.0f / 60);
    // Both enable calls come from setActive and both start calls from the tick, so the subtree is
    // enabled completely before anything in it starts.
    EXPECT_THAT(log, ElementsAre("Box.onEnable", "Inner.onEnable", "Box.onStart", "Inner.onStart"))
        << "created once; started on the first frame it is shown";
}

TEST(LifecycleTest, AComponentAddedFromOnCreateGetsEachCallOnce) {
    CallLog log;
    engine::ScopedContext scope;
    auto root = std::make_unique<engine::Object>("Thing");
    // Adds a component to the object whose components are being created at that moment. The walk
    // that attaches the tree could meet the new one a second time, so the test checks that each of
    // its calls comes once.
    record(*root, log, "Owner").action[Recorder::Create] = [&log](Recorder& self) {
        record(self.gameObject(), log, "Added");
    };
    engine::Object& hidden = root->addChild("Hidden");
    hidden.setActive(false);
    engine::world().addRoot(std::move(root));
    record(hidden, log, "Later");  // on a hidden object: waits to be shown
    engine::world().tick(1.0f / 60);
    // Added is created and enabled inside Owner's onCreate and therefore ahead of Owner.onEnable.
    // Starting follows the order of the components on the object, so Owner comes first there.
    // Later is absent since its object is hidden.
    EXPECT_THAT(log, ElementsAre("Owner.onCreate", "Added.onCreate", "Added.onEnable", "Owner.onEnable",
                                 "Owner.onStart", "Added.onStart"));
    log.clear();
    hidden.setActive(true);
    EXPECT_THAT(log, ElementsAre("Later.onCreate", "Later.onEnable"));
}

TEST(LifecycleTest, HidingAnAncestorDisablesTheSubtreeAndShowingAChildOfAHiddenParentDoesNothing) {
    CallLog log;
    engine::ScopedContext scope;
    auto root = std::make_unique<engine::Object>("Root");
    engine::Object& panel = root->addChild("Panel");
    engine::Object& label = panel.addChild("Label");
    Recorder& labelRecorder = record(label, log);
    engine::world().addRoot(std::move(root));
    engine::world().tick(1.0f / 60);

    log.clear();
    panel.setActive(false);
    EXPECT_THAT(log, ElementsAre("Label.onDisable"));
    // Hiding the panel changes what the label is within the tree, not its own flag. That flag is
    // what brings the label back when the panel is shown.
    EXPECT_FALSE(label.activeInHierarchy());
    EXPECT_TRUE(label.activeSelf());

    log.clear();
    // Toggling the label's own flag under a hidden parent ends where it began and must not cause
    // an extra onDisable or onEnable.
    label.setActive(false);
    label.setActive(true);
    engine::world().tick(1.0f / 60);
    EXPECT_THAT(log, IsEmpty()) << "the label stays hidden under its hidden parent";
    // The one update is from the tick before the panel was hidden.
    EXPECT_EQ(labelRecorder.count(Recorder::Update), 1);

    panel.setActive(true);
    EXPECT_THAT(log, ElementsAre("Label.onEnable"));
}

TEST(LifecycleTest, DisablingAComponentStopsItsFrameCallsUntilEnabledAgain) {
    CallLog log;
    engine::ScopedContext scope;
    engine::Object& thing = engine::world().addRoot(std::make_unique<engine::Object>("Thing"));
    Recorder& r = record(thing, log);
    // A frame of 0.02 s is exactly one fixed step, so one tick gives one onFixedUpdate and one
    // onUpdate.
    engine::world().tick(0.02f);
    ASSERT_EQ(r.count(Recorder::Update), 1);

    log.clear();
    r.setEnabled(false);
    // Setting the same value again is no change, hence a single onDisable in the log.
    r.setEnabled(false);
    EXPECT_THAT(log, ElementsAre("Thing.onDisable"));
    EXPECT_FALSE(r.isActiveAndEnabled());
    engine::world().tick(0.02f);
    EXPECT_EQ(r.count(Recorder::Update), 1);
    EXPECT_EQ(r.count(Recorder::FixedUpdate), 1);

    r.setEnabled(true);
    engine::world().tick(0.02f);
    EXPECT_THAT(log, ElementsAre("Thing.onDisable", "Thing.onEnable"));
    EXPECT_EQ(r.count(Recorder::Update), 2);
    // Enabling again resumes the frame calls but does not repeat onStart.
    EXPECT_EQ(r.count(Recorder::Start), 1);
}

TEST(LifecycleTest, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabled) {
    CallLog log;
    engine::ScopedContext scope;
    engine::Object& thing = engine::world().addRoot(std::make_unique<engine::Object>("Thing"));
    Recorder& r = record(thing, log);
    r.setEnabled(false);
    engine::world().tick(1.0f / 60);
    // onStart belongs to the first frame in which the component is enabled. The disabled one is
    // passed over, not marked as started.
    EXPECT_EQ(r.count(Recorder::Start), 0);

    r.setEnabled(true);
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(r.count(Recorder::Start), 1);
    // Start and update come in the same tick once the component is enabled.
    EXPECT_EQ(r.count(Recorder::Update), 1);
}

TEST(LifecycleTest, AComponentAddedDuringAFrameStartsAtTheNextFrame) {
    CallLog log;
    engine::ScopedContext scope;
    engine::Object& thing = engine::world().addRoot(std::make_unique<engine::Object>("Thing"));
    Recorder& spawner = record(thing, log, "Spawner");
    Recorder* added = nullptr;
    spawner.action[Recorder::Update] = [&](Recorder& self) {
        // The check on the pointer makes this happen in the first update alone; without it each
        // frame would add another child.
        if (!added) added = &record(self.gameObject().addChild("Late"), log);
    };
    engine::world().tick(1.0f / 60);
    ASSERT_NE(added, nullptr);
    // Late is created and enabled inside the spawner's update, at the moment it is added, but the
    // running frame neither starts nor updates it.
    EXPECT_THAT(log, ElementsAre("Spawner.onCreate", "Spawner.onEnable", "Spawner.onStart", "Late.onCreate",
                                 "Late.onEnable"));
    EXPECT_EQ(added->count(Recorder::Update), 0);

    engine::world().tick(1.0f / 60);
    EXPECT_EQ(added->count(Recorder::Start), 1);
    // The next frame does both, start and update.
    EXPECT_EQ(added->count(Recorder::Update), 1);
}

TEST(LifecycleTest, FixedStepsAccumulateFromTheFrameTime) {
    struct Case {
        int frames;
        float seconds;
        int fixedSteps;
    };
    // Unused frame time is carried over and a step runs for each full 0.02 s: 60 frames of 1/60 s
    // make 1 s and so 50 steps, and 0.1 s makes 5. At 0.019 s the step is not yet full. The 5 s
    // frame is cut down before it is counted, giving 16 steps, or 0.32 s, instead of 250.
    const Case cases[] = {
        {60, 1.0f / 60, 50},  // a second at 60 frames a second
        {1, 0.1f, 5},
        {10, 0.02f, 10},      // one step a frame, none lost to rounding
        {1, 0.019f, 0},
        {2, 0.01f, 1},        // half steps add up
        {1, 5.0f, 16},        // a stalled frame counts as maximumDeltaTime
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.seconds << " s");
        CallLog log;
        engine::ScopedContext scope;
        Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), log);
        septet_test::frames(c.frames, c.seconds);
        EXPECT_EQ(r.count(Recorder::FixedUpdate), c.fixedSteps);
        // Updates follow the number of frames and not their length, so the stalled frame still
        // gives one.
        EXPECT_EQ(r.count(Recorder::Update), c.frames);
    }
}

TEST(LifecycleTest, FrameCallsComeInOrderStartFixedUpdateUpdate) {
    CallLog log;
    engine::ScopedContext scope;
    Recorder& r = record(engine::world().addRoot(std::make_unique<engine::Object>("Thing")), log);
    // Frame calls are left out of the log unless asked for, which keeps the other tests' expected
    // lists short.
    r.logFrameCalls = true;
    // Drops the create and enable entries, so that what remains comes from the tick.
    log.clear();
    engine::world().tick(0.02f);
    EXPECT_THAT(log, ElementsAre("Thing.onStart", "Thing.onFixedUpdate", "Thing.onUpdate"));
}

// A component that throws from any call has it logged as an exception; the
// other components get their calls and the frame goes on.
TEST(LifecycleTest, AnExceptionFromAnyCallIsLoggedAndTheFrameGoesOn) {
    // Runs the whole scenario once for each kind of call, with the thrower failing in that one.
    // The loop relies on the calls being numbered without gaps from Create up to CallCount.
    for (int call = Recorder::Create; call < Recorder::CallCount; ++call) {
        SCOPED_TRACE(Recorder::callName(Recorder::Call(call)));
        CallLog log;
        engine::ScopedContext scope;
        // In place before the tree is attached, since a throw from onCreate or onEnable comes as
        // early as addRoot.
        auto& logSink = septet_test::memoryLog(scope);
        auto root = std::make_unique<engine::Object>("Root");
        Recorder& thrower = record(root->addChild("Thrower"), log);
        thrower.action[call] = [](Recorder&) { throw std::runtime_error("boom"); };
        // Added after the thrower, so in a walk in tree order its calls come after the one that
        // throws and would be lost if the exception stopped the walk.
        record(root->addChild("Other"), log).logFrameCalls = true;
        engine::Object& rootRef = engine::world().addRoot(std::move(root));
        // Long enough for one fixed step, so that onFixedUpdate is among the calls made.
        engine::world().tick(0.02f);
        // Hiding and showing brings out onDisable and another onEnable. Destroying the root, with
        // the tick that carries it out, then adds onDestroy, so every kind of call has had its
        // turn.
        rootRef.setActive(false);
        rootRef.setActive(true);
        engine::world().destroy(rootRef);
        engine::world().tick(0.02f);

        for (int each = Recorder::Create; each < Recorder::CallCount; ++each) {
            const std::string entry = std::string("Other.") + Recorder::callName(Recorder::Call(each));
            // At least one rather than exactly one, because enabling, for example, happens twice
            // in this scenario.
            EXPECT_GE(std::count(log.begin(), log.end(), entry), 1) << entry;
        }
        const auto exceptions = septet_test::messagesAt(logSink, engine::LogLevel::Exception);
        // Stops the test here when nothing was logged, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(exceptions.empty());
        EXPECT_THAT(exceptions.front(), ::testing::HasSubstr("boom"));
        // The message names the object by its path, which tells whoever reads the log where the
        // exception came from.
        EXPECT_THAT(exceptions.front(), ::testing::HasSubstr("Root/Thrower"));
    }
}

TEST(LifecycleTest, ComponentsGetTheirLastCallsWhenTheContextEnds) {
    CallLog log;
    // Declared outside the block, like the log, because both are written while the context is
    // being destroyed at the end of it.
    bool worldReachable = false;
    {
        engine::ScopedContext scope;
        auto root = std::make_unique<engine::Object>("Root");
        Recorder& r = record(*root, log);
        // Hidden before it is attached, so it is not created, and a component that was not created
        // gets no onDisable or onDestroy at the end.
        record(root->addChild("Hidden"), log).gameObject().setActive(false);
        engine::world().addRoot(std::move(root));
        // A component may still reach the world from its last calls.
        r.action[Recorder::Destroy] = [&](Recorder&) { worldReachable = engine::world().find("Root") != nullptr; };
        // From here on the log holds just what the end of the context brings.
        log.clear();
    }
    EXPECT_THAT(log, ElementsAre("Root.onDisable", "Root.onDestroy"));
    // The lookup by name passes over hidden objects, so finding Root means that it is still in the
    // world and active while onDestroy runs.
    EXPECT_TRUE(worldReachable);
}

}  // namespace

// The frame's calls follow every change of the tree made between frames,
// after frames that saw the tree before it.
TEST(LifecycleTest, EachChangeOfTheTreeBetweenFramesReachesTheNextFrame) {
    // The recorder returned has to survive the change, as its update count is read after further
    // frames.
    struct Change {
        const char* name;
        // Changes the tree built below; returns the recorder to watch.
        std::function<Recorder&(engine::Object& root, CallLog& log)> apply;
        // Whether the watched recorder is expected to be updated in the frames after the change.
        bool updated;
    };
    const Change changes[] = {
        {"hiding an object",
         [](engine::Object& root, CallLog&) -> Recorder& {
             root.find("Shown")->setActive(false);
             // Still found after it was hidden, because an object's own find follows child names
             // whether or not they are active.
             return *root.find("Shown")->getComponent<Recorder>();
         },
         false},
        {"showing an object",
         [](engine::Object& root, CallLog&) -> Recorder& {
             root.find("Hidden")->setActive(true);
             return *root.find("Hidden")->getComponent<Recorder>();
         },
         true},
        {"adding a component", [](engine::Object& root, CallLog& log) -> Recorder& { return record(root, log, "New"); },
         true},
        {"adding a child",
         [](engine::Object& root, CallLog& log) -> Recorder& { return record(root.addChild("New"), log); }, true},
        {"adding a root",
         [](engine::Object&, CallLog& log) -> Recorder& {
             return record(engine::world().addRoot(std::make_unique<engine::Object>("New")), log);
         },
         true},
        {"moving an object under a hidden one",
         [](engine::Object& root, CallLog&) -> Recorder& {
             engine::Object& shown = *root.find("Shown");
             // Shown stays active by its own flag. It stops updating because its new parent is
             // hidden.
             shown.setParent(*root.find("Hidden"));
             return *shown.getComponent<Recorder>();
         },
         false},
        {"destroying an object",
         [](engine::Object& root, CallLog& log) -> Recorder& {
             // A recorder elsewhere, since the destroyed one is freed (a
             // frame walking freed components would fail under ASan).
             engine::Object& shown = *root.find("Shown");
             Recorder& stays = record(root.addChild("Stays"), log);
             // Runs a frame with both recorders in it, so that the destroyed one has been part of
             // the frame calls next to the one that stays.
             engine::world().tick(1.0f / 60);
             engine::world().destroy(shown);
             return stays;
         },
         true},
        {"destroying a component",
         [](engine::Object& root, CallLog& log) -> Recorder& {
             Recorder& stays = record(root, log, "Stays");
             engine::world().tick(1.0f / 60);
             // Takes away the component alone; its object stays in the tree.
             engine::world().destroy(*root.find("Shown")->getComponent<Recorder>());
             return stays;
         },
         true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        CallLog log;
        engine::ScopedContext scope;
        engine::Object& root = engine::world().addRoot(std::make_unique<engine::Object>("Root"));
        record(root.addChild("Shown"), log);
        engine::Object& hidden = root.addChild("Hidden");
        hidden.setActive(false);
        record(hidden, log);
        // Shown has been updated in two frames by now, and Hidden's recorder in none.
        septet_test::frames(2);

        Recorder& watched = change.apply(root, log);
        // Read after the change has been applied, since some changes run a frame of their own and
        // have already raised the count to 1.
        const int before = watched.count(Recorder::Update);
        // Two frames, because a destroyed object is removed at the end of the first. The second is
        // the one that runs without it.
        septet_test::frames(2);
        EXPECT_EQ(watched.count(Recorder::Update) > before, change.updated);
    }
}
