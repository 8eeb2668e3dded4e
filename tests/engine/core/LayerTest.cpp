/*
 * Checks the stack of open layers that the world keeps, as objects are shown, hidden, destroyed or
 * dropped with their scene. The fixture adds root objects carrying a layer and reads the open ones
 * back as names, bottom first. Showing and hiding take effect at once, while the tests run a frame
 * after a destroy, and apply pending changes after a scene load, before they look at the stack.
 */
#include "engine/core/Layer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/World.h"

namespace {

class LayerTest : public ::testing::Test {
protected:
    engine::Object& addLayer(const char* name, bool shown) {
        auto root = std::make_unique<engine::Object>(name);
        root->addComponent<engine::Layer>();
        // The active state is set before the object joins the world, so a hidden layer is never
        // open, not even briefly.
        root->setActive(shown);
        return engine::world().addRoot(std::move(root));
    }
    std::vector<std::string> open() const {
        std::vector<std::string> names;
        for (engine::Layer* layer : engine::world().layers().open()) names.push_back(layer->gameObject().name());
        return names;
    }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
};

TEST_F(LayerTest, OpenLayersAreStackedInTheOrderTheyWereShown) {
    engine::Object& menu = addLayer("Menu", true);
    engine::Object& about = addLayer("About", false);
    addLayer("Card", true);
    EXPECT_EQ(open(), (std::vector<std::string>{"Menu", "Card"})) << "a hidden layer is not open";
    about.setActive(true);
    EXPECT_EQ(engine::world().layers().topObject(), &about);
    // No frame runs between the two calls, yet the place is lost: Menu, Card, About becomes Card,
    // About and then Card, About, Menu.
    menu.setActive(false);
    menu.setActive(true);
    EXPECT_EQ(open(), (std::vector<std::string>{"Card", "About", "Menu"})) << "shown again, it goes on top";
}

TEST_F(LayerTest, HidingOrDestroyingALayerTakesItOffTheStack) {
    engine::Object& below = addLayer("Below", true);
    engine::Object& top = addLayer("Top", true);
    top.setActive(false);
    EXPECT_EQ(engine::world().layers().top(), below.getComponent<engine::Layer>());
    top.setActive(true);
    engine::world().destroy(top);
    frame();
    EXPECT_EQ(open(), (std::vector<std::string>{"Below"}));
    engine::world().destroy(below);
    frame();
    EXPECT_TRUE(engine::world().layers().empty());
    EXPECT_EQ(engine::world().layers().topObject(), nullptr);
}

TEST_F(LayerTest, ALayerUnderAHiddenParentIsNotOpen) {
    engine::Object& screen = engine::world().addRoot(std::make_unique<engine::Object>("Screen"));
    engine::Object& dialog = screen.addChild("Dialog");
    dialog.addComponent<engine::Layer>();
    EXPECT_FALSE(engine::world().layers().empty());
    // The dialog's own active flag is untouched; hiding its parent alone closes the layer.
    screen.setActive(false);
    EXPECT_TRUE(engine::world().layers().empty());
}

TEST_F(LayerTest, BackHidesTheLayerUnlessItHasItsOwnAction) {
    engine::Object& plain = addLayer("Plain", true);
    plain.getComponent<engine::Layer>()->back();
    EXPECT_FALSE(plain.activeSelf());

    engine::Object& own = addLayer("Own", true);
    int backs = 0;
    // A layer with its own action does not hide itself, so the action must do that if the layer is
    // to close.
    own.getComponent<engine::Layer>()->onBack = [&backs] { ++backs; };
    own.getComponent<engine::Layer>()->back();
    EXPECT_EQ(backs, 1);
    EXPECT_TRUE(own.activeSelf()) << "its action decides whether it closes";
}

TEST_F(LayerTest, ALoadedScreenTakesItsLayersWithIt) {
    // The new scene is empty, so any layer still open after the switch was carried over from
    // before.
    engine::world().registerScene("Other", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    addLayer("Dialog", true);
    engine::Object& kept = addLayer("Kept", true);
    engine::world().keepAlive(kept);
    engine::world().loadScene("Other");
    // Loading only asks for the switch; this carries it out without ticking a frame.
    engine::world().applyPendingChanges();
    EXPECT_EQ(open(), (std::vector<std::string>{"Kept"}));
}

}  // namespace
