/*
 * Drives the input queue the way a platform layer would and checks what components see of it.
 * Taps, scrolls, key presses and typed text are queued first and take effect in the next world
 * tick. A pointer event then climbs from its target towards the root until it meets an enabled
 * handler for that kind of event, and it is dropped if the target has been hidden or destroyed
 * meanwhile. Keys and text last for one frame. The handlers write to a shared log, which the tests
 * compare after each frame.
 */
#include "engine/core/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Recorder.h"
#include "engine/core/Context.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes the pointer events it gets into a log as "Name.down" etc.
class PointerLogger : public engine::Component,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::PointerClickHandler,
                      public engine::ScrollHandler {
public:
    PointerLogger(std::string name, CallLog& log) : name_(std::move(name)), log_(log) {}
    void onPointerDown() override { log_.push_back(name_ + ".down"); }
    void onPointerUp() override { log_.push_back(name_ + ".up"); }
    void onPointerClick() override { log_.push_back(name_ + ".click"); }
    // The cast keeps the log entry short: an amount of 3.0 is written as "scroll 3" and not as
    // "scroll 3.000000".
    void onScroll(float amount) override { log_.push_back(name_ + ".scroll " + std::to_string(int(amount))); }

private:
    std::string name_;
    // Held by reference, so the log has to outlive the component.
    CallLog& log_;
};

// Only clicks: down and up pass it by.
class ClickOnly : public engine::Component, public engine::PointerClickHandler {
public:
    explicit ClickOnly(CallLog& log) : log_(log) {}
    void onPointerClick() override { log_.push_back("ClickOnly.click"); }

private:
    CallLog& log_;
};

// Screen
//   Panel       PointerLogger
//     Row       ClickOnly
//       Label   (no handler)
class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto screen = std::make_unique<engine::Object>("Screen");
        engine::Object& p = screen->addChild("Panel");
        p.addComponent<PointerLogger>("Panel", log);
        engine::Object& r = p.addChild("Row");
        r.addComponent<ClickOnly>(log);
        // These pointers stay valid after the tree is handed over below, since moving the
        // unique_ptr does not move the objects.
        label = &r.addChild("Label");
        row = &r;
        panel = &p;
        engine::world().addRoot(std::move(screen));
    }
    void frame() { engine::world().tick(1.0f / 60); }
    engine::Input& input() { return engine::ctx().input(); }

    // Declared before the context so that it is destroyed after it. Components hold references to
    // this log and may still write to it while the context ends.
    CallLog log;
    engine::ScopedContext scope;
    engine::Object* panel = nullptr;
    engine::Object* row = nullptr;
    engine::Object* label = nullptr;
};

TEST_F(InputTest, EachPointerEventGoesToTheFirstHandlerOfItsKindFromTheTargetUp) {
    input().tap(*label);
    EXPECT_THAT(log, IsEmpty()) << "delivered with the next frame";
    frame();
    // Label has no handler and Row takes clicks alone, so down and up climb on to Panel while the
    // click stops at Row. Panel handles clicks as well but does not get this one.
    EXPECT_THAT(log, ElementsAre("Panel.down", "Panel.up", "ClickOnly.click"));

    log.clear();
    input().tap(*panel);
    input().scroll(*label, 3);
    frame();
    EXPECT_THAT(log, ElementsAre("Panel.down", "Panel.up", "Panel.click", "Panel.scroll 3"));
}

TEST_F(InputTest, EventsSkipDisabledHandlersAndAreDroppedForHiddenOrDestroyedTargets) {
    // With Row's handler disabled the click climbs past it, so Panel logs all three parts of the
    // tap.
    row->getComponent<ClickOnly>()->setEnabled(false);
    input().tap(*label);
    frame();
    EXPECT_THAT(log, ElementsAre("Panel.down", "Panel.up", "Panel.click"));

    log.clear();
    input().tap(*label);
    // Hidden after the tap was queued: whether the target is active is decided at delivery, not
    // when the tap comes in.
    row->setActive(false);
    frame();
    EXPECT_THAT(log, IsEmpty()) << "a hidden target gets nothing";

    row->setActive(true);
    input().tap(*label);
    engine::world().destroy(*row);  // removed at the end of the next frame
    frame();
    EXPECT_THAT(log, IsEmpty()) << "a target that is being destroyed gets nothing";
}

TEST_F(InputTest, EventsQueuedForAnObjectThatIsThenFreedAreDropped) {
    auto& extra = panel->addChild("Extra");
    input().tap(extra);
    engine::world().destroy(extra);
    // Carries out the destruction now, so the object is freed before the frame that would deliver
    // the tap. The queued event must not reach into the freed object.
    engine::world().applyPendingChanges();
    frame();
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(InputTest, AKeyIsDownDuringExactlyTheFrameAfterItWasPressed) {
    Recorder& watcher = septet_test::record(*panel, log, "Watcher");
    std::vector<long long> escapeFrames;
    watcher.action[Recorder::Update] = [&](Recorder&) {
        // Recording the frame number rather than a flag catches both a key seen too early and one
        // that stays down too long.
        if (input().getKeyDown(engine::Key::Escape)) escapeFrames.push_back(engine::time().frameCount());
        EXPECT_FALSE(input().getKeyDown(engine::Key::Return));
    };
    frame();  // frame 1
    input().pressKey(engine::Key::Escape);
    frame();  // frame 2
    frame();
    frame();
    // Pressed between frames 1 and 2, the key is down in frame 2 and gone again in frames 3 and 4.
    EXPECT_THAT(escapeFrames, ElementsAre(2));

    // Pressed during a frame: down during the next one.
    septet_test::record(*panel, log, "Presser").action[Recorder::Update] = [&](Recorder&) {
        // The press happens inside frame 5, so the watcher has to see it in frame 6 and not in the
        // frame already running.
        if (engine::time().frameCount() == 5) input().pressKey(engine::Key::Escape);
    };
    frame();  // frame 5
    frame();  // frame 6
    frame();
    EXPECT_THAT(escapeFrames, ElementsAre(2, 6));
}

TEST_F(InputTest, TypedTextIsSeenForOneFrame) {
    input().typeText("ab");
    input().typeText("ç");
    EXPECT_TRUE(input().hasQueuedInput());
    frame();
    // Two calls before the same frame are joined in order, and the multi-byte character comes
    // through whole. The text can still be read after the tick, until the next one replaces it.
    EXPECT_EQ(input().textThisFrame(), "abç");
    EXPECT_FALSE(input().hasQueuedInput());
    frame();
    EXPECT_EQ(input().textThisFrame(), "");
}

}  // namespace
