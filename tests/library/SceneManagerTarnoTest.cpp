/*
 * Moves between screens through the navigation component and checks which scene the world ends up
 * in. A request only marks a load as pending; the tick in frame() carries it out. The fixture
 * registers the four screens with one shared factory and makes MainScene current, so each test
 * starts there.
 */
#include "library/Scripts/SceneManagerTarno.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"

namespace {

const char* const kScenes[] = {"MainScene", "LetraSelectNivell", "LetraGameScene", "LetraGameFinishScene"};

// Every screen holds one canvas with the navigation component, as the
// menus do.
class SceneManagerTarnoTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : kScenes) {
            // The factory runs at every load, so each screen gets a Canvas and a navigation
            // component of its own.
            engine::world().registerScene(name, [] {
                std::vector<std::unique_ptr<engine::Object>> roots;
                roots.push_back(std::make_unique<engine::Object>("Canvas"));
                roots.back()->addComponent<SceneManagerTarno>();
                return roots;
            });
        }
        engine::world().loadScene("MainScene");
        // Carries out the queued load now, so that manager() has a component to find.
        engine::world().applyPendingChanges();
    }

    // Looks the component up on each call, since a kept reference would not survive a change of
    // screen. It needs a loaded screen that holds one.
    SceneManagerTarno& manager() { return *engine::world().findObjectOfType<SceneManagerTarno>(); }
    void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
};

TEST_F(SceneManagerTarnoTest, OpenSceneReplacesTheScreenAtTheEndOfTheFrame) {
    // The Ref turns false when its component is gone, where a plain pointer would dangle.
    engine::Ref<SceneManagerTarno> old = &manager();
    old->openScene("LetraGameFinishScene");
    EXPECT_EQ(engine::world().sceneName(), "MainScene");
    EXPECT_TRUE(engine::world().isSceneLoadPending());

    frame();
    EXPECT_EQ(engine::world().sceneName(), "LetraGameFinishScene");
    EXPECT_FALSE(old) << "the old screen's components end with it";
    EXPECT_NE(engine::world().findObjectOfType<SceneManagerTarno>(), nullptr);
}

TEST_F(SceneManagerTarnoTest, OpenSceneStaticOpensEveryScreenByName) {
    for (const char* name : kScenes) {
        SceneManagerTarno::openSceneStatic(name);
        frame();
        EXPECT_EQ(engine::world().sceneName(), name);
    }
}

TEST_F(SceneManagerTarnoTest, UnknownScreenKeepsTheCurrentOne) {
    SceneManagerTarno::openSceneStatic("NoSuchScene");
    frame();
    EXPECT_EQ(engine::world().sceneName(), "MainScene");
}

TEST_F(SceneManagerTarnoTest, OpenSceneGameIgnoresItsArgumentAndTheStoredModeStays) {
    for (int mode : {0, 1, 2, 3, -7, 42}) {
        SCOPED_TRACE(mode);
        // Stored anew in each round, so any other mode written by openSceneGame would show in the
        // check below.
        engine::prefs().setInt("gameMode", 1);
        manager().openSceneGame(mode);
        frame();
        EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
        EXPECT_EQ(engine::prefs().getInt("gameMode", -1), 1);
        // Going back makes the next round's opening a real change of screen.
        SceneManagerTarno::openSceneStatic("MainScene");
        frame();
    }
}

TEST_F(SceneManagerTarnoTest, OpenSceneGameNivellOpensTheBoard) {
    SceneManagerTarno::openSceneGameNivell();
    frame();
    EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
}

TEST_F(SceneManagerTarnoTest, OpenSceneSelectNivellOpensLevelSelection) {
    manager().openSceneSelectNivell();
    EXPECT_TRUE(engine::world().isSceneLoadPending()) << "the load is asked for in the same step";
    frame();
    EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
}

}  // namespace
