/*
 * Sends pointer events to the label inside a button and checks that the trigger on the button's
 * object loads its scene on release and not on press. The scene is registered with no objects,
 * since only its name matters here.
 */
#include "game/Scripts/ButtonPressEventTrigger.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Context.h"

namespace {

class ButtonPressEventTriggerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::world().registerScene("LetraGameScene", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
        auto root = std::make_unique<engine::Object>("Canvas");
        engine::Object& play = root->addChild("ButtonPlay");
        play.addComponent<ButtonPressEventTrigger>().SceneName = "LetraGameScene";
        // The tree owns the label; the pointer stays good after root is moved, as the object
        // itself stays put.
        label = &play.addChild("Label");
        engine::world().addRoot(std::move(root));
    }

    engine::ScopedContext scope;
    engine::Object* label = nullptr;
};

TEST_F(ButtonPressEventTriggerTest, ReleaseOverTheObjectOpensTheScreen) {
    // The release lands on the label and bubbles up to the trigger.
    engine::ctx().input().pointer(engine::Input::PointerKind::Up, *label);
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
}

TEST_F(ButtonPressEventTriggerTest, PressWithoutReleaseOpensNothing) {
    engine::ctx().input().pointer(engine::Input::PointerKind::Down, *label);
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(engine::world().sceneName(), "");
    // An empty name could also mean a load still waiting its turn, so that is ruled out too.
    EXPECT_FALSE(engine::world().isSceneLoadPending());
}

}  // namespace
