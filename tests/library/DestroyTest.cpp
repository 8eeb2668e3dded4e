/*
 * Checks that the component removes itself, and nothing else, from its object once its wait is
 * over. Build sets up an object with a text beside the component, and run moves the world on in
 * frames of 1/60 s.
 */
#include "library/Scripts/Destroy.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"

namespace {

class DestroyTest : public ::testing::Test {
protected:
    void build(float seconds) {
        auto root = std::make_unique<engine::Object>("Canvas");
        engine::Object& hint = root->addChild("Hint");
        hint.addComponent<engine::Text>().setText("tap");
        hint.addComponent<Destroy>().seconds = seconds;
        engine::world().addRoot(std::move(root));
        object = engine::world().findPath("Canvas/Hint");
    }
    void run(float seconds) {
        // The small margin absorbs the rounding of the summed steps, so run(1/60) makes exactly
        // one frame and not two.
        for (float t = 0; t < seconds - 1e-4f; t += 1.0f / 60) engine::world().tick(1.0f / 60);
    }

    engine::ScopedContext scope;
    engine::Object* object = nullptr;
};

TEST_F(DestroyTest, RemovesOnlyItselfAfterTheWait) {
    build(1.0f);
    run(0.9f);
    // The wait of 1 s is not over after 0.9 s; the next run brings the total to about 1.1 s.
    EXPECT_NE(object->getComponent<Destroy>(), nullptr);
    run(0.2f);
    EXPECT_EQ(object->getComponent<Destroy>(), nullptr);
    ASSERT_EQ(engine::world().findPath("Canvas/Hint"), object) << "the object stays";
    EXPECT_TRUE(object->activeSelf());
    ASSERT_NE(object->getComponent<engine::Text>(), nullptr);
    EXPECT_EQ(object->getComponent<engine::Text>()->text(), "tap");
    // The one component left is the text.
    EXPECT_EQ(object->components().size(), 1u);
}

TEST_F(DestroyTest, NoWaitRemovesItAfterTheFirstFrame) {
    build(0.0f);
    run(1.0f / 60);
    EXPECT_EQ(object->getComponent<Destroy>(), nullptr);
    EXPECT_NE(object->getComponent<engine::Text>(), nullptr);
}

}  // namespace
