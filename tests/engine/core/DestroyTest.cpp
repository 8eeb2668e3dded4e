/*
 * Checks that destroying objects and components takes effect in two steps: a request hides the
 * target from lookups at once, and the end of the frame removes it. Recorders on a small object
 * tree write their life-cycle calls to a shared log, which the tests compare after running a
 * frame. Weak references show when an object is really gone, since plain pointers can't be used
 * after that. Several tests make the request from inside a callback, while the world is still
 * working through its objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Recorder.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using septet_test::record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// A screen "Canvas" with a "Dialog" (tagged "dialog") holding a "Title",
// each with a recorder.
class DestroyTest : public ::testing::Test {
protected:
    // Runs one frame and clears the log, so that the calls made on creation don't appear in the
    // tests. Each of the three recorders has had its first update by then.
    void SetUp() override {
        auto root = std::make_unique<engine::Object>("Canvas");
        record(*root, log);
        engine::Object& d = root->addChild("Dialog");
        d.setTag("dialog");
        dialogRecorder = &record(d, log);
        titleRecorder = &record(d.addChild("Title"), log);
        canvas = &engine::world().addRoot(std::move(root));
        dialog = &d;
        frame();
        log.clear();
    }
    void frame() { engine::world().tick(1.0f / 60); }

    // Declared before scope, so it is still there while the scope is torn down; the recorders
    // write to it.
    CallLog log;
    engine::ScopedContext scope;
    engine::Object* canvas = nullptr;
    engine::Object* dialog = nullptr;
    Recorder* dialogRecorder = nullptr;
    Recorder* titleRecorder = nullptr;
};

TEST_F(DestroyTest, ADestroyedObjectIsUnfindableAtOnceAndRemovedAtTheEndOfTheFrame) {
    engine::Ref<engine::Object> dialogRef = dialog;
    engine::Ref<Recorder> titleRef = titleRecorder;
    engine::world().destroy(*dialog);

    EXPECT_TRUE(dialog->isDestroyRequested());
    EXPECT_EQ(engine::world().find("Dialog"), nullptr);
    // Title was not itself destroyed, but it is hidden along with its parent.
    EXPECT_EQ(engine::world().find("Title"), nullptr);
    EXPECT_THAT(engine::world().findWithTag("dialog"), IsEmpty());
    EXPECT_EQ(engine::world().findPath("Canvas/Dialog"), nullptr);
    EXPECT_EQ(engine::world().findPath("Canvas/Dialog/Title"), nullptr);
    EXPECT_EQ(canvas->find("Dialog"), nullptr);
    EXPECT_THAT(log, IsEmpty()) << "nothing is called before the end of the frame";
    // The reference still resolves: until the frame ends the object exists and is merely marked.
    EXPECT_EQ(dialogRef.get(), dialog);

    frame();
    // The order between the two objects is left open; only the set of calls is checked.
    EXPECT_THAT(log, UnorderedElementsAre("Dialog.onDisable", "Dialog.onDestroy", "Title.onDisable", "Title.onDestroy"));
    EXPECT_EQ(dialogRef.get(), nullptr);
    EXPECT_EQ(titleRef.get(), nullptr);
    EXPECT_EQ(canvas->childCount(), 0u);
}

TEST_F(DestroyTest, DestroyingFromAComponentsOwnCallsIsSafe) {
    struct Case {
        const char* name;
        Recorder::Call call;
    };
    const Case cases[] = {{"update", Recorder::Update},
                          {"fixed update", Recorder::FixedUpdate},
                          {"start", Recorder::Start},
                          {"disable", Recorder::Disable}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CallLog calls;
        // A new context for each case, so no object or pending request carries over. The log is
        // declared before it and outlives it.
        engine::ScopedContext fresh;
        auto root = std::make_unique<engine::Object>("Thing");
        Recorder& self = record(*root, calls, "Self");
        record(*root, calls, "Sibling");
        // Finds its object through the recorder passed in, so it captures nothing that could go
        // out of scope.
        self.action[c.call] = [](Recorder& r) { engine::world().destroy(r.gameObject()); };
        engine::Ref<engine::Object> ref = &engine::world().addRoot(std::move(root));
        // This case makes its request outside a frame, since disabling the component calls the
        // action directly. The others make theirs during the ticks.
        if (c.call == Recorder::Disable) self.setEnabled(false);
        engine::world().tick(0.02f);
        engine::world().tick(0.02f);

        // From here root and self are gone, so only the reference and the log are read. The
        // sibling's count shows that the whole object was removed, and once.
        EXPECT_EQ(ref.get(), nullptr);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Self.onDestroy"), 1);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Sibling.onDestroy"), 1);
    }
}

TEST_F(DestroyTest, AButtonMayDestroyItsDialogFromItsClickListener) {
    engine::Object& okObject = dialog->addChild("ButtonOk");
    auto& ok = okObject.addComponent<engine::Button>();
    int clicks = 0;
    // The listener belongs to a button inside the dialog it destroys, so the button has to stay
    // alive until its own click has been handled.
    ok.onClick().addListener([&] {
        ++clicks;
        engine::world().destroy(*dialog);
    });
    engine::Ref<engine::Object> dialogRef = dialog;
    // Two taps in one frame: the second lands on a dialog already closing.
    engine::ctx().input().tap(okObject);
    // Both taps are queued before the frame runs. The first click marks the dialog, and the second
    // must then be dropped, leaving the count at 1.
    engine::ctx().input().tap(okObject);
    frame();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(dialogRef.get(), nullptr);
}

TEST_F(DestroyTest, DestroyingAComponentRemovesOnlyThatComponent) {
    Recorder& extra = record(*dialog, log, "Extra");
    engine::Ref<Recorder> extraRef = &extra;
    engine::world().destroy(extra);
    EXPECT_EQ(dialog->getComponent<Recorder>(), dialogRecorder);
    EXPECT_EQ(dialog->components().size(), 2u) << "removed at the end of the frame";

    log.clear();
    frame();
    // Updates are not in the log, as this exact list after a frame shows. They are counted by the
    // recorder instead.
    EXPECT_THAT(log, ElementsAre("Extra.onDisable", "Extra.onDestroy"));
    EXPECT_EQ(extraRef.get(), nullptr);
    EXPECT_EQ(dialog->components().size(), 1u);
    EXPECT_EQ(engine::world().find("Dialog"), dialog);
    // One update from the frame in SetUp and one from this test: losing the extra component didn't
    // disturb its neighbour.
    EXPECT_EQ(dialogRecorder->count(Recorder::Update), 2);
}

TEST_F(DestroyTest, OnlyCreatedComponentsGetOnDestroyAndOnlyEnabledOnesOnDisable) {
    engine::Object& hidden = canvas->addChild("Hidden");
    // Set inactive before the recorder is added, so the recorder is never created and gets no
    // onDestroy.
    hidden.setActive(false);
    record(hidden, log);  // never created
    Recorder& disabled = record(*canvas, log, "Disabled");
    // Its onDisable comes here and is cleared from the log below. Destroying it later must not
    // send a second one.
    disabled.setEnabled(false);
    log.clear();

    engine::world().destroy(hidden);
    engine::world().destroy(disabled);
    frame();
    EXPECT_THAT(log, ElementsAre("Disabled.onDestroy"));
}

TEST_F(DestroyTest, DestroyingTwiceOrParentAndChildTogetherCallsEachComponentOnce) {
    // Title is looked up before any request is made, because find no longer returns an object once
    // it is marked. It is then reached three ways: by itself, through its parent and through its
    // component.
    engine::world().destroy(*dialog->find("Title"));
    engine::world().destroy(*dialog);
    engine::world().destroy(*dialog);
    // The pointer is still valid here, as nothing is removed before the frame.
    engine::world().destroy(*titleRecorder);
    frame();
    EXPECT_EQ(std::count(log.begin(), log.end(), "Title.onDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Dialog.onDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Title.onDisable"), 1);
}

TEST_F(DestroyTest, DestroyRequestedFromOnDestroyHappensInTheSameFrame) {
    engine::Object& other = canvas->addChild("Other");
    record(other, log);
    engine::Ref<engine::Object> otherRef = &other;
    // This request arrives while removals are already being carried out, so they have to go on
    // until no request is left. A single pass over the requests known at the start would leave
    // Other for the next frame.
    dialogRecorder->action[Recorder::Destroy] = [&other](Recorder&) { engine::world().destroy(other); };
    log.clear();
    engine::world().destroy(*dialog);
    frame();
    EXPECT_EQ(otherRef.get(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Other.onDestroy"), 1);
}

TEST_F(DestroyTest, DestroyBetweenFramesWaitsForTheNextFrameOrAnExplicitApply) {
    engine::Ref<engine::Object> ref = dialog;
    engine::world().destroy(*dialog);
    EXPECT_NE(ref.get(), nullptr);
    // Outside a frame this removes the dialog immediately, without a tick.
    engine::world().applyPendingChanges();
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(DestroyTest, AnApplyAskedForDuringAFrameWaitsForItsEnd) {
    // Canvas updates first; the title, later in the same frame, must still
    // be there for its own update.
    Recorder* canvasRecorder = canvas->getComponent<Recorder>();
    canvasRecorder->action[Recorder::Update] = [this](Recorder&) {
        engine::world().destroy(*dialog);
        engine::world().applyPendingChanges();
    };
    engine::Ref<engine::Object> ref = dialog;
    frame();
    EXPECT_EQ(ref.get(), nullptr);
    // One call shows that the apply asked for during the update and the end of the frame don't
    // both destroy the title.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Title.onDestroy"), 1);
}

TEST_F(DestroyTest, DestroyingARootRemovesItFromTheWorld) {
    engine::world().destroy(*canvas);
    frame();
    // The fixture's pointers to canvas, dialog and title no longer point to live objects, so only
    // the world and the log are examined. Three objects with two calls each make the six entries.
    EXPECT_THAT(engine::world().roots(), IsEmpty());
    EXPECT_THAT(log, UnorderedElementsAre("Canvas.onDisable", "Canvas.onDestroy", "Dialog.onDisable",
                                          "Dialog.onDestroy", "Title.onDisable", "Title.onDestroy"));
}

}  // namespace
