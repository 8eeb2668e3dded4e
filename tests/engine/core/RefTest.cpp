/*
 * Checks that a weak reference to an object or component answers its target while that target
 * exists and null once it has been freed. The targets are removed in several ways: destroyed
 * through the world, dropped with a replaced screen, or freed by an owner that never attached
 * them. World removals are requested first and carried out later, by a tick or by
 * applyPendingChanges, so the tests make that second call before they expect null.
 */
#include "engine/core/Ref.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Recorder.h"
#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

using Roots = std::vector<std::unique_ptr<engine::Object>>;

TEST(RefTest, AnswersItsTargetWhileItLivesAndNullAfterwards) {
    engine::ScopedContext scope;
    engine::Object& root = engine::world().addRoot(std::make_unique<engine::Object>("Root"));
    engine::Object& child = root.addChild("Child");
    engine::Text& text = child.addComponent<engine::Text>();

    engine::Ref<engine::Object> objectRef = &child;
    engine::Ref<engine::Text> textRef = &text;
    EXPECT_EQ(objectRef.get(), &child);
    EXPECT_EQ(textRef->fontSize(), text.fontSize());
    EXPECT_TRUE(objectRef);
    EXPECT_TRUE(textRef == &text);

    // The request only queues the removal; the tick below carries it out and frees the Text along
    // with its object.
    engine::world().destroy(child);
    EXPECT_EQ(textRef.get(), &text) << "still there until the end of the frame";
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(objectRef.get(), nullptr);
    EXPECT_EQ(textRef.get(), nullptr);
    EXPECT_FALSE(textRef);
    EXPECT_TRUE(textRef == nullptr);
}

TEST(RefTest, AnswersNullForADestroyedComponentWhileItsObjectLives) {
    engine::ScopedContext scope;
    engine::Object& root = engine::world().addRoot(std::make_unique<engine::Object>("Root"));
    engine::Ref<engine::Text> textRef = &root.addComponent<engine::Text>();
    engine::Ref<engine::Object> rootRef = &root;
    // Just the component is named here, so the root and its own ref must outlive the tick.
    engine::world().destroy(*textRef);
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(textRef.get(), nullptr);
    EXPECT_EQ(rootRef.get(), &root);
}

TEST(RefTest, AnswersNullForObjectsOfAReplacedScreen) {
    engine::ScopedContext scope;
    engine::world().registerScene("Screen", [] {
        Roots roots;
        roots.push_back(std::make_unique<engine::Object>("Canvas"));
        roots.back()->addChild("Button").addComponent<engine::Button>();
        return roots;
    });
    engine::world().loadScene("Screen");
    engine::world().applyPendingChanges();
    engine::Ref<engine::Button> button = engine::world().findPath("Canvas/Button")->getComponent<engine::Button>();
    ASSERT_TRUE(button);

    engine::world().loadScene("Screen");
    engine::world().applyPendingChanges();
    // The new screen has a Button at the same path, so null here shows that a ref follows one
    // instance and is not looked up again by path.
    EXPECT_EQ(button.get(), nullptr);
    EXPECT_NE(engine::world().findPath("Canvas/Button"), nullptr);
}

TEST(RefTest, ConvertsToARefOfABaseAndSharesItsLife) {
    engine::ScopedContext scope;
    auto detached = std::make_unique<engine::Object>("Detached");
    engine::Ref<engine::Button> button = &detached->addComponent<engine::Button>();
    engine::Ref<engine::Component> component = button;
    EXPECT_EQ(component.get(), button.get());
    detached.reset();  // an object freed by its owner, never attached
    EXPECT_EQ(button.get(), nullptr);
    EXPECT_EQ(component.get(), nullptr);
}

TEST(RefTest, AnEmptyRefIsNull) {
    engine::Ref<engine::Object> none;
    engine::Ref<engine::Object> alsoNone = nullptr;
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_FALSE(alsoNone);
    // Converting to a base type must pass null through as well.
    engine::Ref<engine::Component> converted = engine::Ref<engine::Text>();
    EXPECT_EQ(converted.get(), nullptr);
}

}  // namespace
