/*
 * Checks that the world makes objects from a registered template, attaches them as roots or under
 * a given parent, and removes them with the screen. Each successful call gives a new object, and
 * the recorders of these objects write to the one log of the fixture. The component calls come as
 * soon as the new object is active in the world, which under a hidden parent is later than the
 * call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "Recorder.h"
#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using septet_test::record;
using ::testing::ElementsAre;

class TemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Toast": an object with a recorder and a child "Label" with a Text.
        engine::world().registerTemplate("Toast", [this] {
            // The recorder and label are put on while the object is still detached; their calls
            // begin only once the world attaches it.
            auto toast = std::make_unique<engine::Object>("Toast");
            record(*toast, log);
            toast->addChild("Label").addComponent<engine::Text>().setText("hello");
            return toast;
        });
    }

    CallLog log;
    engine::ScopedContext scope;
};

TEST_F(TemplateTest, AnInstanceIsAFreshCopyCreatedAtOnce) {
    engine::Object* first = engine::world().instantiate("Toast");
    ASSERT_NE(first, nullptr);
    EXPECT_THAT(log, ElementsAre("Toast.onCreate", "Toast.onEnable"));
    // Changing the first instance would show up in the second if the two shared a Text.
    first->find("Label")->getComponent<engine::Text>()->setText("changed");

    engine::Object* second = engine::world().instantiate("Toast");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->find("Label")->getComponent<engine::Text>()->text(), "hello");
    EXPECT_EQ(engine::world().roots().size(), 2u);
    EXPECT_TRUE(engine::world().hasTemplate("Toast"));
}

TEST_F(TemplateTest, AnInstanceUnderAParentIsItsLastChild) {
    engine::Object& canvas = engine::world().addRoot(std::make_unique<engine::Object>("Canvas"));
    canvas.addChild("Background");
    engine::Object* toast = engine::world().instantiate("Toast", &canvas);
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->parent(), &canvas);
    EXPECT_EQ(&canvas.child(canvas.childCount() - 1), toast);
    EXPECT_EQ(engine::world().findPath("Canvas/Toast/Label"), toast->find("Label"));
}

TEST_F(TemplateTest, AnInstanceUnderAHiddenParentIsCreatedWhenShown) {
    engine::Object& canvas = engine::world().addRoot(std::make_unique<engine::Object>("Canvas"));
    canvas.setActive(false);
    // The object is returned even though its recorder has not had onCreate yet.
    ASSERT_NE(engine::world().instantiate("Toast", &canvas), nullptr);
    EXPECT_TRUE(log.empty());
    canvas.setActive(true);
    EXPECT_THAT(log, ElementsAre("Toast.onCreate", "Toast.onEnable"));
}

TEST_F(TemplateTest, AnUnknownTemplateGivesNullAndIsLogged) {
    auto& logSink = septet_test::memoryLog(scope);
    EXPECT_EQ(engine::world().instantiate("Nothing"), nullptr);
    EXPECT_FALSE(engine::world().hasTemplate("Nothing"));
    EXPECT_EQ(logSink.count("Nothing"), 1u);
    EXPECT_TRUE(engine::world().roots().empty());
}

TEST_F(TemplateTest, InstancesGoWithTheScreenTheyWereMadeIn) {
    engine::world().registerScene("Empty", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    // Held by a ref because the object is freed by the tick below, where a plain pointer would
    // dangle.
    engine::Ref<engine::Object> toast = engine::world().instantiate("Toast");
    engine::world().loadScene("Empty");
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(toast.get(), nullptr);
    EXPECT_EQ(std::count(log.begin(), log.end(), "Toast.onDestroy"), 1);
}

}  // namespace
