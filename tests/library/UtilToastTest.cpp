/*
 * Checks how long a toast from Util stays, what happens to a second request, and that the caller's
 * fate does not matter to it. The fixture registers the toast's template and adds one caller to
 * the world; tests then ask for toasts and tick the world past their end. Whether a toast shows is
 * read from the world by tag and path, since showToast gives nothing back that the tests use.
 */
#include <gtest/gtest.h>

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
        caller = &root->addComponent<ToastCaller>();
        engine::world().addRoot(std::move(root));
    }

    // May tick one frame more than asked because of rounding, so the tests look 0.1 s before and
    // after an end and never right at it.
    static void runFor(float seconds) {
        constexpr float frame = 1.0f / 60;
        for (float t = 0; t < seconds; t += frame) engine::world().tick(frame);
    }
    // Tells whether a toast shows, not how many: the toast's root and its panel both have the tag,
    // so one toast gives more than one object.
    static std::size_t toastsShown() { return engine::world().findWithTag("Toast").empty() ? 0 : 1; }
    static std::string toastText() {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    // Owned by the world. A test that destroys the caller has to set this to a new one before the
    // next request.
    ToastCaller* caller = nullptr;
};

TEST_F(UtilToastTest, RequestWhileShowingIsDroppedAndALaterOneIsShown) {
    Util::showToast(*caller, "first", 1.5f);
    EXPECT_EQ(toastText(), "first");
    runFor(0.5f);
    Util::showToast(*caller, "second", 1.5f);
    EXPECT_EQ(toastText(), "first");
    // The caller's canvas and one toast: the dropped request left no second root behind.
    EXPECT_EQ(engine::world().roots().size(), 2u);

    runFor(0.9f);
    EXPECT_EQ(toastText(), "first");
    // 1.6 s after the first request its toast is gone, so the dropped one did not lengthen it;
    // counted from the second request it would stay until 2.0 s.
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
    // The toast must not depend on a routine of the inactive caller, which would leave a message
    // in the log.
    EXPECT_EQ(log->count("routine"), 0u);
}

// The toast used to stay for the rest of the screen, and to drop every
// later one.
TEST_F(UtilToastTest, HidingOrDestroyingTheCallerMidWayStillEndsTheToast) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        Util::showToast(*caller, "goes", 1.5f);
        runFor(0.5f);
        if (destroy)
            engine::world().destroy(caller->gameObject());
        else
            caller->gameObject().setActive(false);
        // Together with the 0.5 s above this makes 1.6 s, just past the end of the toast.
        runFor(1.1f);
        EXPECT_EQ(toastsShown(), 0u);
        auto root = std::make_unique<engine::Object>("Other");
        caller = &root->addComponent<ToastCaller>();
        engine::world().addRoot(std::move(root));
        Util::showToast(*caller, "next", 1.5f);
        EXPECT_EQ(toastText(), "next");
        // Lets "next" run out as well; if it still showed, the request of the second pass would be
        // dropped.
        runFor(1.6f);
        EXPECT_EQ(toastsShown(), 0u);
    }
}

TEST_F(UtilToastTest, MissingTemplateIsSilent) {
    // A context of its own without the template, which takes the place of the fixture's while the
    // test runs.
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
    // The panel has the tag too, and not just the root, which is why a search by tag finds both.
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
