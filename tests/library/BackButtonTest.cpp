/*
 * Sends the Escape key and taps to a BackButton and checks which of its outcomes follows: opening
 * its scene, closing a dialog, asking whether to quit, or quitting. A test calls build, sets
 * fields on the component it returns, sends input through pressBackKey or tapButton, and reads the
 * scene name and the quit request. All of that state lives in the current engine context, so tests
 * that loop over platforms open a nested context for each round.
 */
#include "library/Scripts/BackButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Browser.h"
#include "engine/ui/Button.h"
#include "engine/core/Layer.h"

namespace {

class BackButtonTest : public ::testing::Test {
protected:
    void SetUp() override { registerScenes(); }
    // The scenes are empty because only their names are checked. Registration goes to the current
    // world, so it has to be repeated after each nested ScopedContext.
    static void registerScenes() {
        for (const char* name : {"MainScene", "LetraSelectNivell"})
            engine::world().registerScene(name, [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    }

    // A screen with a BackButton and, when asked, its on-screen button.
    BackButton& build(bool withButton) {
        // The root goes to the world only once it is complete, with ButtonBack already set when
        // the first frame runs. Tests change scene and isQuitOnBack after that frame, so these
        // must be read when back is used and not once at the start.
        auto root = std::make_unique<engine::Object>("Canvas");
        auto& back = root->addComponent<BackButton>();
        if (withButton) {
            engine::Object& buttonObject = root->addChild("ButtonBack");
            back.ButtonBack = &buttonObject.addComponent<engine::Button>();
        }
        engine::world().addRoot(std::move(root));
        frame();
        return back;
    }

    void pressBackKey() {
        engine::ctx().input().pressKey(engine::Key::Escape);
        frame();
    }
    // Needs a screen made with build(true), since ButtonBack is set only there.
    void tapButton(BackButton& back) {
        engine::ctx().input().tap(back.ButtonBack->gameObject());
        frame();
    }
    void frame() { engine::world().tick(1.0f / 60); }
    const std::string& sceneName() { return engine::world().sceneName(); }

    engine::ScopedContext scope;
};

TEST_F(BackButtonTest, DefaultsOpenMainSceneOnTheBackKeyWithoutAButton) {
    build(false);
    frame();
    EXPECT_EQ(sceneName(), "") << "nothing happens without the key";
    pressBackKey();
    EXPECT_EQ(sceneName(), "MainScene");
}

TEST_F(BackButtonTest, BackKeyAndOnScreenButtonOpenTheSameScreen) {
    for (bool useButton : {false, true}) {
        SCOPED_TRACE(useButton ? "button" : "key");
        BackButton& back = build(true);
        back.scene = "LetraSelectNivell";
        useButton ? tapButton(back) : pressBackKey();
        EXPECT_EQ(sceneName(), "LetraSelectNivell");
        // Returns to another scene between the rounds, so that the name expected in the second
        // round can come only from the button.
        engine::world().loadScene("MainScene");
        engine::world().applyPendingChanges();
    }
}

TEST_F(BackButtonTest, QuitOnBackEndsTheAppOnPhonesButNotInTheEditor) {
    struct Case {
        engine::PlatformKind platform;
        bool quits;
    };
    const Case cases[] = {
        {engine::PlatformKind::Android, true},
        {engine::PlatformKind::IOS, true},
        {engine::PlatformKind::Editor, false},
        {engine::PlatformKind::MacEditor, false},
    };
    for (const Case& c : cases) {
        for (bool useButton : {false, true}) {
            // Each pairing of platform and input gets its own context, because a quit requested in
            // one round would still stand in the next.
            engine::ScopedContext fresh;
            registerScenes();
            SCOPED_TRACE(static_cast<int>(c.platform));
            engine::ctx().device().platform = c.platform;
            BackButton& back = build(true);
            back.isQuitOnBack = true;
            useButton ? tapButton(back) : pressBackKey();
            EXPECT_EQ(engine::ctx().quitRequested(), c.quits);
            EXPECT_EQ(sceneName(), "") << "quitting opens no screen";
        }
    }
}

TEST_F(BackButtonTest, BackClosesTheDialogsShownLastFirstThenLeaves) {
    BackButton& back = build(true);
    engine::Object& canvas = back.gameObject();
    // The Layer sits on the Body child and not on the named dialog, and it is the body that is
    // shown, hidden and returned. It starts hidden, so a dialog that is never activated never
    // counts as open.
    auto addDialog = [&canvas](const std::string& name) -> engine::Object& {
        engine::Object& body = canvas.addChild(name).addChild("Body");
        body.addComponent<engine::Layer>();
        body.setActive(false);
        return body;
    };
    engine::Object& language = addDialog("DialogChangeLanguage");
    engine::Object& about = addDialog("DialogAbout");
    engine::Object& never = addDialog("DialogNeverShown");
    // Shown in the reverse of the order they were added, so closing by order of showing cannot be
    // confused with closing by order of children.
    about.setActive(true);
    language.setActive(true);
    frame();

    pressBackKey();
    EXPECT_FALSE(language.activeSelf()) << "the one shown last closes first";
    EXPECT_TRUE(about.activeSelf());
    tapButton(back);
    EXPECT_FALSE(about.activeSelf()) << "the on-screen button closes it too";
    EXPECT_EQ(sceneName(), "") << "the screen stays while a dialog was open";
    EXPECT_FALSE(never.activeSelf());
    pressBackKey();
    EXPECT_EQ(sceneName(), "MainScene");
}

TEST_F(BackButtonTest, BackQuitsOnlyOnceNoDialogIsOpen) {
    engine::ctx().device().platform = engine::PlatformKind::Android;
    BackButton& back = build(false);
    back.isQuitOnBack = true;
    engine::Object& body = back.gameObject().addChild("Dialog").addChild("Body");
    // The body is left active, so the dialog is already open when the first frame runs.
    body.addComponent<engine::Layer>();
    frame();
    pressBackKey();
    EXPECT_FALSE(body.activeSelf());
    EXPECT_FALSE(engine::ctx().quitRequested());
    pressBackKey();
    EXPECT_TRUE(engine::ctx().quitRequested());
}

TEST_F(BackButtonTest, OnTheDesktopQuittingAsksFirst) {
    for (auto platform : {engine::PlatformKind::Desktop, engine::PlatformKind::MacDesktop}) {
        engine::ScopedContext fresh;
        registerScenes();
        engine::ctx().device().platform = platform;
        BackButton& back = build(true);
        back.isQuitOnBack = true;
        // Looked up anew at each use, because the dialog is gone once it is answered and a kept
        // pointer would dangle. The answer helper dereferences the result, so it may be called
        // only while the question is open.
        auto question = [] { return engine::world().find("DialogQuit"); };
        auto answer = [this, &question](const char* button) {
            engine::ctx().input().tap(*question()->find(std::string("ImageBackground/Buttons/") + button));
            frame();
        };
        pressBackKey();
        ASSERT_NE(question(), nullptr);
        EXPECT_EQ(engine::world().layers().topObject(), question());
        EXPECT_FALSE(engine::ctx().quitRequested());
        // The question is put three times: back closes it, ButtonNo closes it, and only ButtonYes
        // requests the quit.
        pressBackKey();
        EXPECT_EQ(question(), nullptr) << "back on the question closes it";
        EXPECT_FALSE(engine::ctx().quitRequested());
        tapButton(back);
        answer("ButtonNo");
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(engine::ctx().quitRequested());
        pressBackKey();
        answer("ButtonYes");
        EXPECT_TRUE(engine::ctx().quitRequested());
        EXPECT_EQ(sceneName(), "");
    }
}

// The page, a desktop in a browser, keeps the phone's back key: it quits
// (leaves the tab) without a question.
TEST_F(BackButtonTest, InAPageBackQuitsWithoutAsking) {
    struct PageBrowser : engine::Browser {
        bool openTab(const std::string&) override { return true; }
        bool share(const std::string&) override { return false; }
        std::string pageAddress() const override { return "https://septet.example/"; }
    };
    engine::ScopedContext fresh;
    registerScenes();
    engine::ctx().device().platform = engine::PlatformKind::Desktop;
    // The platform is the same Desktop that asks first in the test above; the Browser with a page
    // address makes the difference, and has to be provided before back is pressed.
    engine::ctx().provide<engine::Browser>(std::make_shared<PageBrowser>());
    BackButton& back = build(true);
    back.isQuitOnBack = true;
    pressBackKey();
    EXPECT_EQ(engine::world().find("DialogQuit"), nullptr);
    EXPECT_TRUE(engine::ctx().quitRequested());
}

TEST_F(BackButtonTest, ButtonOutlivingItsBackButtonDoesNothing) {
    BackButton& back = build(true);
    // Copied before the component goes, since back may not be read afterwards. Only the BackButton
    // component is destroyed; its object and the button stay and can still be tapped.
    engine::Ref<engine::Button> button = back.ButtonBack;
    engine::world().destroy(back);
    frame();
    engine::ctx().input().tap(button->gameObject());
    frame();
    EXPECT_FALSE(engine::world().isSceneLoadPending());
    EXPECT_EQ(sceneName(), "");
}

}  // namespace
