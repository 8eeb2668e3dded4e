/*
 * Drives the drop-down menu with presses, taps and fixed steps, and checks where its panel rests,
 * when it is hidden and how long it asks for frames. build() makes the canvas, runs the frame that
 * starts the component and sets the pointers the helpers use, so it comes before addDialog(),
 * open() and click(). The bridge and ShownProbe each read isOpen() at the moment an action reaches
 * them, which shows whether the panel was sent back first. Despite its name, isOpen() is true
 * while the panel is up or on its way up, and false once it has been sent down.
 */
#include "library/Scripts/Components/DropDownMenu/ButtonDropdown.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/core/Layer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/MotionSetting.h"
#include "support/MemoryLog.h"

namespace {

// y grows upwards, so the folded place is the larger number; the way between the two is 55 + 725 =
// 780 units.
constexpr float upY = 55.0f;
constexpr float downY = -725.0f;
constexpr float panelX = 40.0f;

const std::vector<std::string> allButtons = {"ButtonShare", "ButtonRate",  "ButtonSendMail",
                                             "ButtonMyAPPs", "ButtonAbout", "ButtonLanguage"};

// Notes whether the panel had already been sent back up when the action
// left the game.
class OrderBridge : public RecordingPlatformBridge {
public:
    // The note is taken before the call is recorded, so wasGoingUp gets one entry for each address
    // opened or text copied, in the order of the calls.
    void openUrl(const std::string& url) override {
        note();
        RecordingPlatformBridge::openUrl(url);
    }
    void copyToClipboard(const std::string& text) override {
        note();
        RecordingPlatformBridge::copyToClipboard(text);
    }
    // menu is null until build() sets it; a call before that is noted as false.
    void note() { wasGoingUp.push_back(menu && menu->isOpen()); }

    ButtonDropdown* menu = nullptr;
    std::vector<bool> wasGoingUp;
};

// Notes the same when a dialog's body is shown.
class ShownProbe : public engine::Component {
public:
    ButtonDropdown* menu = nullptr;
    std::vector<bool> wasGoingUp;

protected:
    // Runs when the dialog's body turns active in the world, which is the moment the dialog shows.
    void onEnable() override { wasGoingUp.push_back(menu && menu->isOpen()); }
};

class ButtonDropdownTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One row for each tag and one column for each language, parted by tabs. Saving "en" below
        // makes the labels come from the last column.
        installStrings(
            "tag\tes\ten\n"
            "share\tCompartir\tShare\n"
            "rate_now\tValorar ahora\tRate now\n"
            "send_bug\tInformar de un error\tReport a bug\n"
            "my_apps\tMás apps\tMore apps\n"
            "about\tAcerca de\tAbout\n"
            "choose_language\tElegir idioma\tChoose language\n"
            "compartir_punts\tJuega a #appname\tPlay #appname\n");
        Idioma::saveIdioma("en");
        // The store address is built from the identifier, and #appname in the shared text becomes
        // the product name, so "Play #appname" is expected as "Play Septet".
        engine::DeviceInfo& device = scope->device();
        device.identifier = "games.septet.words";
        device.productName = "Septet";
        bridge = std::make_shared<OrderBridge>();
        scope->provide<PlatformBridge>(bridge);
    }

    // "Canvas/SideMenu" with its panel "VerticalLayout" where the screen
    // put it, holding the named buttons; started by one frame.
    ButtonDropdown& build(bool sliding, const std::vector<std::string>& buttons = allButtons) {
        auto root = std::make_unique<engine::Object>("Canvas");
        engine::Object& side = root->addChild("SideMenu");
        panel = &side.addChild("VerticalLayout");
        // 300 is neither end of the slide, so a test can tell whether the menu has placed the
        // panel yet. x is not 0, which shows that the slide keeps it.
        panel->transform().localPosition = {panelX, 300.0f, 0.0f};
        for (const std::string& name : buttons) {
            engine::Object& button = panel->addChild(name);
            button.addComponent<engine::Image>();
            button.addComponent<engine::Button>();
            button.addChild("Text").addComponent<engine::Text>();
        }
        menu = &side.addComponent<ButtonDropdown>();
        // The fields must be set before frame(), as the component starts in that first tick and
        // works with the panel it finds there.
        menu->panelDropdown = panel;
        menu->isMoviment = sliding;
        bridge->menu = menu;
        // The world owns the objects from here on. The pointers taken above stay good because the
        // root is handed over, not copied.
        canvas = &engine::world().addRoot(std::move(root));
        frame();
        return *menu;
    }
    // A dialog object with its hidden "Body", as the screens have them.
    ShownProbe& addDialog(const std::string& name) {
        auto dialog = std::make_unique<engine::Object>(name);
        engine::Object& body = dialog->addChild("Body");
        auto& probe = body.addComponent<ShownProbe>();
        // The pointer is copied now, so build() must have run; otherwise the probe would note
        // false whatever the panel does.
        probe.menu = menu;
        // Hidden before the dialog joins the world, so that the probe notes nothing until a button
        // shows the body.
        body.setActive(false);
        engine::world().addRoot(std::move(dialog));
        return probe;
    }

    // One frame of one fixed step.
    void frame() { engine::world().tick(engine::Time::fixedDeltaTime); }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    void click(const std::string& name) {
        // The frame after the tap lets the press take effect before the test looks at the result.
        engine::ctx().input().tap(*panel->find(name));
        frame();
    }
    float y() const { return panel->transform().localPosition.y; }
    // Down and at rest there.
    void open() {
        // The panel must be up when this is called, because MovePanel() turns the direction over.
        // Forty steps leave room beyond the 17 a slide takes. A failed ASSERT leaves this helper
        // alone; the calling test runs on.
        menu->MovePanel();
        frames(40);
        ASSERT_NEAR(y(), downY, 0.01f);
    }

    // Declared first and so destroyed last: the world, which the plain pointers below lead into,
    // outlives them.
    engine::ScopedContext scope;
    std::shared_ptr<OrderBridge> bridge;
    engine::Object* canvas = nullptr;
    engine::Object* panel = nullptr;
    ButtonDropdown* menu = nullptr;
};

TEST_F(ButtonDropdownTest, PanelSlidesDownOnTheFirstPressAndBackUpOnTheSecond) {
    build(true);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(menu->upPos(), (engine::Vec2{panelX, upY}));
    EXPECT_EQ(menu->downPos(), (engine::Vec2{panelX, downY}));
    frames(10);
    EXPECT_EQ(y(), 300.0f) << "a sliding panel stays where the screen put it until the first press";

    menu->MovePanel();
    EXPECT_EQ(y(), upY) << "placed at the position it leaves";
    EXPECT_FALSE(menu->isOpen());
    frames(40);
    EXPECT_NEAR(y(), downY, 0.01f);
    EXPECT_EQ(panel->transform().localPosition.x, panelX);

    menu->MovePanel();
    EXPECT_TRUE(menu->isOpen());
    frames(40);
    EXPECT_NEAR(y(), upY, 0.01f);
    frames(20);
    EXPECT_NEAR(y(), upY, 0.01f) << "the smoothing holds the panel at its target";
}

TEST_F(ButtonDropdownTest, SlideCoversTheDefault780UnitsIn17FixedSteps) {
    build(true);
    menu->MovePanel();
    std::vector<float> path;
    for (int i = 0; i < 40; ++i) {
        frame();
        // Frames before the panel first moves are left out, so path[0] is the place after one step
        // and path[16] the place after 17.
        if (y() != upY || !path.empty()) path.push_back(y());
    }
    ASSERT_GE(path.size(), 17u);
    EXPECT_NEAR(path[0], upY - 49.5f, 0.05f) << "about 49.5 units a step, the step time being 1";
    EXPECT_NEAR(path[1] - path[0], -49.5f, 0.05f);
    // At a steady 49.5 units, 780 would be covered within 16 steps (780 / 49.5 is about 15.8). The
    // panel slows near its target, so it takes one step more.
    EXPECT_GT(path[15] - downY, 0.1f) << "not there after 16 steps";
    EXPECT_NEAR(path[16], downY, 0.01f) << "there after 17";
}

TEST_F(ButtonDropdownTest, ASlideAsksForFramesUntilItRestsThenLetsTheLoopSleep) {
    build(true);
    frames(5);
    EXPECT_FALSE(engine::world().wantsFrame()) << "a panel at rest asks for nothing";
    // Each press turns the direction over, so the targets must come in this order: down from the
    // starting place, then up again.
    for (float target : {downY, upY}) {
        SCOPED_TRACE(target);
        menu->MovePanel();
        // Display frames, most of which hold no fixed step: a loop that
        // drew only what changed would stop between two steps.
        int asked = 0;
        // 600 frames are ten seconds, a bound that ends the loop should the panel never stop
        // asking.
        for (int i = 0; i < 600; ++i) {
            engine::world().tick(1.0f / 60);
            // Read after the tick: it tells whether the menu needs yet another frame, so the frame
            // in which it comes to rest is not counted.
            if (!engine::world().wantsFrame()) break;
            ++asked;
        }
        EXPECT_GT(asked, 17) << "at least one frame for each of its fixed steps";
        EXPECT_LT(asked, 600) << "it rests at last";
        EXPECT_NEAR(y(), target, 0.01f) << "the frames stop only once it has arrived";
    }
}

TEST_F(ButtonDropdownTest, PressDuringASlideCompletesItAtOnceAndSlidesBack) {
    build(true);
    menu->MovePanel();
    // Eight steps of about 49.5 units bring the panel to around -341, which is well away from both
    // ends, so the press below does come in mid-slide.
    frames(8);
    ASSERT_LT(y(), upY - 100.0f);
    ASSERT_GT(y(), downY + 100.0f);

    // The second press first puts the panel at the end it was heading for and then starts back
    // from there, so a slide always begins at one of the two ends.
    menu->MovePanel();
    EXPECT_EQ(y(), downY);
    EXPECT_TRUE(menu->isOpen());
    frames(40);
    EXPECT_NEAR(y(), upY, 0.01f);
}

TEST_F(ButtonDropdownTest, JumpingPanelStartsUpJumpsAndCloseMenuHidesItWhereItIs) {
    build(false);
    EXPECT_EQ(y(), upY) << "a jumping panel is put up when the screen opens";
    menu->MovePanel();
    EXPECT_EQ(y(), downY);
    EXPECT_FALSE(menu->isOpen());
    menu->MovePanel();
    EXPECT_EQ(y(), upY);
    // The third press leaves the panel down, so closeMenu() is tried on a lowered panel. A jumping
    // panel is hidden there and keeps its y.
    menu->MovePanel();

    menu->closeMenu();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(y(), downY);
    EXPECT_FALSE(menu->isOpen()) << "closing by hiding leaves the state alone";
}

TEST_F(ButtonDropdownTest, SlidingCloseMenuSlidesBack) {
    build(true);
    open();
    // For a sliding panel closing is like a second press: isOpen() changes at once, the place over
    // the frames that follow, and the panel stays active.
    menu->closeMenu();
    EXPECT_TRUE(menu->isOpen());
    frames(40);
    EXPECT_NEAR(y(), upY, 0.01f);
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ButtonDropdownTest, EachButtonGetsItsLabelAndMovesThePanelBackBeforeItActs) {
    build(true);
    // Added after build(), since each probe takes the menu pointer as it is made.
    ShownProbe& about = addDialog("DialogAbout");
    ShownProbe& language = addDialog("DialogChangeLanguage");
    struct Case {
        const char* button;
        const char* label;
        const char* opens;  // start of the address opened; "" when none
    };
    const Case cases[] = {
        {"ButtonShare", "Share", ""},
        {"ButtonRate", "Rate now", "https://play.google.com/store/apps/details?id=games.septet.words"},
        {"ButtonSendMail", "Report a bug", "mailto:"},
        {"ButtonMyAPPs", "More apps", "https://play.google.com/store/search?q="},
        {"ButtonAbout", "About", ""},
        {"ButtonLanguage", "Choose language", ""},
    };
    // Each round starts and ends with the panel up and at rest, which open() relies on; the 40
    // frames at the end see to that. opened is emptied in each round, while copied and wasGoingUp
    // gather over the whole loop for the checks after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(panel->find(std::string(c.button) + "/Text")->getComponent<engine::Text>()->text(), c.label);
        open();
        bridge->opened.clear();
        click(c.button);
        EXPECT_TRUE(menu->isOpen()) << "the panel goes back up";
        // An empty string starts with its closing zero, so buttons that open no address skip this.
        if (*c.opens) {
            ASSERT_EQ(bridge->opened.size(), 1u);
            EXPECT_EQ(bridge->opened[0].rfind(c.opens, 0), 0u) << bridge->opened[0];
        }
        frames(40);
    }
    ASSERT_EQ(bridge->copied.size(), 1u) << "the desktop shares through the clipboard";
    EXPECT_EQ(bridge->copied[0].rfind("Play Septet https://", 0), 0u) << bridge->copied[0];
    // Four entries: one for the copied share text and three for the addresses of rate, mail and
    // more apps. The two dialog buttons do not reach the bridge; their probes answer for them.
    EXPECT_EQ(bridge->wasGoingUp, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(about.gameObject().activeInHierarchy());
    EXPECT_EQ(about.wasGoingUp, std::vector<bool>{true});
    EXPECT_TRUE(language.gameObject().activeInHierarchy());
    EXPECT_EQ(language.wasGoingUp, std::vector<bool>{true});
}

TEST_F(ButtonDropdownTest, MissingButtonsAreSkippedAndTheOthersWork) {
    // Four of the six names are absent from the panel. The menu must still start, and label and
    // serve the two that are there.
    build(true, {"ButtonRate", "ButtonAbout"});
    open();
    click("ButtonRate");
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(bridge->opened.size(), 1u);
    EXPECT_EQ(panel->find("ButtonAbout/Text")->getComponent<engine::Text>()->text(), "About");
}

TEST_F(ButtonDropdownTest, DialogButtonsWithoutAnActiveDialogOnlyMoveThePanel) {
    build(true);
    ShownProbe& hidden = addDialog("DialogAbout");
    // The dialog object itself is switched off here, not just its body. For ButtonLanguage further
    // down no dialog was added at all, so both ways of having none are tried.
    hidden.gameObject().parent()->setActive(false);
    open();
    click("ButtonAbout");
    EXPECT_TRUE(menu->isOpen());
    EXPECT_FALSE(hidden.gameObject().activeSelf()) << "a hidden DialogAbout is not looked for";
    frames(40);
    open();
    click("ButtonLanguage");
    EXPECT_TRUE(menu->isOpen());
}

TEST_F(ButtonDropdownTest, ShowingTheMenuSetsTheTimeScaleBackToOne) {
    build(true);
    // A time scale of 0 stands for a paused game. Switching the object off and on again makes the
    // menu be shown anew, with no frame needed between.
    engine::time().setTimeScale(0.0f);
    engine::Object& side = *canvas->find("SideMenu");
    side.setActive(false);
    side.setActive(true);
    EXPECT_EQ(engine::time().timeScale(), 1.0f);
}

TEST_F(ButtonDropdownTest, FoldedPanelIsHiddenAndATapOutsideClosesTheOpenMenu) {
    // Built by hand, because isHiddenWhenUp and tapOutside must be set before the first frame:
    // that frame hides the folded panel and the area around it.
    auto root = std::make_unique<engine::Object>("Canvas");
    engine::Object& side = root->addChild("SideMenu");
    panel = &side.addChild("VerticalLayout");
    panel->transform().localPosition = {panelX, upY, 0.0f};
    engine::Object& outside = side.addChild("TapOutside");
    outside.addComponent<engine::Image>();
    outside.addComponent<engine::Button>();
    menu = &side.addComponent<ButtonDropdown>();
    menu->panelDropdown = panel;
    menu->isMoviment = true;
    menu->isHiddenWhenUp = true;
    menu->tapOutside = &outside;
    // The layer is what puts the panel on the world's stack while the menu is open, which the
    // checks on layers read.
    panel->addComponent<engine::Layer>();
    engine::world().addRoot(std::move(root));
    frame();
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_FALSE(outside.activeSelf());
    const engine::LayerStack& layers = engine::world().layers();

    menu->MovePanel();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_TRUE(outside.activeSelf());
    EXPECT_EQ(layers.topObject(), panel) << "open over the screen";
    frames(40);
    // The tap works as a second press. The outside area and the layer go at once, but the panel
    // stays visible until the slide has ended, so its being active does not mean that the menu is
    // open.
    engine::ctx().input().tap(outside);
    frame();
    EXPECT_TRUE(menu->isOpen());
    EXPECT_FALSE(outside.activeSelf());
    EXPECT_TRUE(panel->activeSelf()) << "shown while it slides up";
    EXPECT_TRUE(layers.empty()) << "but no longer open: the back key and the focus are the screen's";
    frames(40);
    EXPECT_FALSE(panel->activeSelf()) << "hidden once folded";
    EXPECT_NEAR(y(), upY, 0.5f);
}

TEST_F(ButtonDropdownTest, WithMotionReducedTheSlidingPanelJumpsAndIsHiddenAtOnceWhenFolded) {
    // Set before the menu is built. isMoviment stays true, so it is this setting that turns the
    // slide into a jump.
    MotionSetting::setReduced(true);
    build(true);
    // Set after the first frame, so the panel was not hidden at the start; hiding it is left to
    // the second press.
    menu->isHiddenWhenUp = true;
    menu->MovePanel();
    EXPECT_EQ(y(), downY) << "down at once";
    EXPECT_TRUE(panel->activeSelf());
    frame();
    EXPECT_FALSE(engine::world().wantsFrame()) << "nothing moves, so no frames are asked for";
    menu->MovePanel();
    EXPECT_EQ(y(), upY);
    EXPECT_FALSE(panel->activeSelf()) << "folded and hidden in the same frame";
    frames(40);
    EXPECT_EQ(y(), upY);
}

TEST_F(ButtonDropdownTest, MenuWithoutAPanelSaysSoAndDoesNothing) {
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
    auto root = std::make_unique<engine::Object>("SideMenu");
    menu = &root->addComponent<ButtonDropdown>();
    engine::world().addRoot(std::move(root));
    frame();
    menu->MovePanel();
    menu->closeMenu();
    frame();
    // The press did not turn the state over: without a panel isOpen() keeps its starting value,
    // true.
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(log.count("ButtonDropdown: no panel"), 2u);
}

}  // namespace
