/*
 * Checks a toast from the request to its removal. Toasts are asked for in two ways: showToast, on
 * behalf of a component, drops a request made while one is up, and showToastInTurn, given only a
 * text, makes it wait. The fixture puts the toast template and a caller into a context of its own;
 * the tests then move time on with runFor and read the object tree through toastText and
 * toastsShown. The bounds sit about a tenth of a second either side of a toast's 1.5 s, so the
 * order and length of the runFor calls matter.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
#include "library/Scripts/Util.h"
#include "support/MemoryLog.h"

namespace {

// Stands for any screen component that asks for a toast.
class ToastCaller : public engine::Component {};

class UtilToastTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        registerCanvasToastTemplate(engine::world());
        auto root = std::make_unique<engine::Object>("Canvas");
        // The pointer stays good after the root is handed over below: moving a unique_ptr passes
        // on ownership and leaves the object where it is.
        caller = &root->addComponent<ToastCaller>();
        engine::world().addRoot(std::move(root));
    }

    static void runFor(float seconds) {
        constexpr float frame = 1.0f / 60;
        // Time advances in whole frames, so a run can overshoot by up to one frame (about 0.017
        // s). Keep bounds further than that from the moment a toast ends.
        for (float t = 0; t < seconds; t += frame) engine::world().tick(frame);
    }
    // Tells whether a toast is up, not how many: the template carries the tag on its root and on
    // its panel, so one toast gives more than one tagged object.
    static std::size_t toastsShown() { return engine::world().findWithTag("Toast").empty() ? 0 : 1; }
    // Sees only toasts made from the CanvasToast template. One under another root name reads as
    // "<no toast>" even while toastsShown gives 1.
    static std::string toastText() {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    ToastCaller* caller = nullptr;
};

TEST_F(UtilToastTest, RequestWhileShowingIsDroppedAndALaterOneIsShown) {
    Util::showToast(*caller, "first", 1.5f);
    EXPECT_EQ(toastText(), "first");
    runFor(0.5f);
    Util::showToast(*caller, "second", 1.5f);
    EXPECT_EQ(toastText(), "first");
    // The caller's Canvas and a single CanvasToast; a third root would mean that the dropped
    // request had still built a toast.
    EXPECT_EQ(engine::world().roots().size(), 2u);

    // 0.5 + 0.9 = 1.4 s, just short of the end; the next 0.2 s passes it. Had the second request
    // restarted the time, the toast would last until 2.0 s and the checks below would fail.
    runFor(0.9f);
    EXPECT_EQ(toastText(), "first");
    runFor(0.2f);
    EXPECT_EQ(toastsShown(), 0u);
    EXPECT_EQ(engine::world().findPath("CanvasToast"), nullptr);

    Util::showToast(*caller, "third", 1.5f);
    EXPECT_EQ(toastText(), "third");
}

TEST_F(UtilToastTest, ToastOfAnInactiveCallerGoesAfterItsTime) {
    caller->gameObject().setActive(false);
    Util::showToast(*caller, "shown", 1.5f);
    runFor(1.4f);
    EXPECT_EQ(toastText(), "shown");
    runFor(0.2f);
    EXPECT_EQ(toastsShown(), 0u);
    EXPECT_EQ(log->count("routine"), 0u);
}

// The toast used to stay for the rest of the screen, and to drop every
// later one.
TEST_F(UtilToastTest, HidingOrDestroyingTheCallerMidWayStillEndsTheToast) {
    // The second round uses the caller made at the end of the first, so the two ways of losing a
    // caller don't mix.
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        Util::showToast(*caller, "goes", 1.5f);
        runFor(0.5f);
        if (destroy)
            engine::world().destroy(caller->gameObject());
        else
            caller->gameObject().setActive(false);
        runFor(1.1f);
        EXPECT_EQ(toastsShown(), 0u);
        auto root = std::make_unique<engine::Object>("Other");
        // The old caller is hidden or destroyed by now, and after a destroy its pointer must not
        // be used again.
        caller = &root->addComponent<ToastCaller>();
        engine::world().addRoot(std::move(root));
        Util::showToast(*caller, "next", 1.5f);
        EXPECT_EQ(toastText(), "next");
        // Lets "next" run out, or the following round's "goes" would be dropped.
        runFor(1.6f);
        EXPECT_EQ(toastsShown(), 0u);
    }
}

// A message about the player's own action used to be lost when any toast
// was showing (a link that did not open, right after the daily coins').
TEST_F(UtilToastTest, MessagesInTurnWaitForTheToastShowingWhoeverEndsIt) {
    // Another kind of toast, that its own owner takes away.
    auto other = std::make_unique<engine::Object>("CanvasToastDailyCoins");
    other->setTag("Toast");
    other->addChild("Toast").addChild("TextToast").addComponent<engine::Text>().setText("+ 10");
    // Kept because the unique_ptr is empty after the move, and the test must end this toast
    // itself.
    engine::Object& daily = *other;
    engine::world().addRoot(std::move(other));

    // Of the four, "+ 10" equals the toast showing and the second link message equals one already
    // waiting, so two remain in the queue.
    for (const char* text : {"Could not open the link", "+ 10", "Could not open the link", "Text copied"})
        Util::showToastInTurn(text);
    runFor(2.0f);
    EXPECT_EQ(toastText(), "<no toast>");
    engine::world().destroy(daily);
    runFor(0.1f);
    EXPECT_EQ(toastText(), "Could not open the link");
    runFor(1.5f);
    EXPECT_EQ(toastText(), "Text copied");
    runFor(1.6f);
    // The one equal to the toast showing and the second alike never show.
    EXPECT_EQ(toastsShown(), 0u);
    runFor(3.0f);
    EXPECT_EQ(toastsShown(), 0u);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(UtilToastTest, AFewMessagesWaitAndOneMoreIsLoggedNotShown) {
    Util::showToastInTurn("now");
    EXPECT_EQ(toastText(), "now");
    const std::vector<std::string> waiting{"one", "two", "three"};
    // The list must fill the queue exactly, so that "four" is the first message too many; "now" is
    // already showing and takes no place.
    ASSERT_EQ(waiting.size(), Util::waitingToasts);
    for (const std::string& text : waiting) Util::showToastInTurn(text);
    Util::showToastInTurn("four");
    EXPECT_EQ(log->count("Too many toasts waiting, not showing \"four\""), 1u);
    for (const std::string& text : waiting) {
        // Each step must bring on exactly one more toast, in the order asked.
        runFor(1.55f);
        EXPECT_EQ(toastText(), text);
    }
    runFor(1.55f);
    EXPECT_EQ(toastsShown(), 0u);
    // The turns start again for a later message.
    Util::showToastInTurn("later");
    EXPECT_EQ(toastText(), "later");
}

TEST_F(UtilToastTest, MissingTemplateIsSilent) {
    // A second context without the template. The fixture's caller belongs to the other world,
    // hence a new one here.
    engine::ScopedContext bare;
    auto root = std::make_unique<engine::Object>("Canvas");
    auto& other = root->addComponent<ToastCaller>();
    engine::world().addRoot(std::move(root));
    auto* bareLog = &septet_test::installMemoryLog(*bare);
    Util::showToast(other, "nowhere", 1.5f);
    EXPECT_TRUE(engine::world().findWithTag("Toast").empty());
    EXPECT_TRUE(bareLog->entries().empty());
}

TEST_F(UtilToastTest, TemplateIsADarkPanelNearTheBottom) {
    engine::Object* toast = engine::world().instantiate("CanvasToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->tag(), "Toast");
    engine::Object* panel = toast->find("Toast");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->tag(), "Toast");
    EXPECT_FLOAT_EQ(panel->transform().localPosition.y, -700.0f);
    const auto* image = panel->getComponent<engine::Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_LT(image->color().r, 0.3f);
    const auto* text = toast->find("Toast/TextToast")->getComponent<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->color(), engine::Color::white());
    EXPECT_EQ(text->fontSize(), 44);
}

}  // namespace
