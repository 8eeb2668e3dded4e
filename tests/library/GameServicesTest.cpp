/*
 * Runs the GameServices component in a small menu scene and checks when it signs in, what it
 * stores in the preferences and what it sends to the service. start() plays one launch of the app;
 * preferences belong to the fixture's context, so a second start() in the same test sees what the
 * first one stored. Answers arrive on another thread and show their effect only after a further
 * tick().
 */
#include "library/Scripts/GameServices.h"

#include <gtest/gtest.h>

#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"
#include "library/FakeGameService.h"
#include "support/MemoryLog.h"

namespace {

class GameServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        engine::world().registerScene("Menu", [this] { return menu(); });
        // An empty scene, used to close the menu while a sign-in is still unanswered.
        engine::world().registerScene("Elsewhere", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    }

    // The menu as a screen sets it up: the panel hidden, the sign-in button
    // shown, the cloud-save button hidden.
    std::vector<std::unique_ptr<engine::Object>> menu() {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& panel = canvas->addChild("PanelSignIn");
        panel.setActive(panelShownAtSetUp);
        if (panelHasButtons) {
            panel.addChild("ButtonLeaderBoard").addComponent<engine::Button>();
            panel.addChild("ButtonArchievements").addComponent<engine::Button>();
        }
        engine::Object& signIn = canvas->addChild("ButtonSignIn");
        signIn.addComponent<engine::Button>();
        engine::Object& save = canvas->addChild("ButtonSave");
        save.addComponent<engine::Button>();
        save.setActive(false);
        auto& services = canvas->addComponent<GameServices>();
        // These raw pointers stay good after canvas is moved into roots below: the move hands over
        // the owning pointer, while the objects keep their place.
        services.panelIsSignIn = &panel;
        services.buttonSignIn = &signIn;
        services.buttonUiSave = &save;
        std::vector<std::unique_ptr<engine::Object>> roots;
        // An initializer list would have to copy the unique_ptr, so the root is moved in by hand.
        roots.push_back(std::move(canvas));
        return roots;
    }

    // A start of the app: a fresh service and the menu's first frame.
    FakeGameService& start() {
        // A new fake restarts counters such as signIns at zero for each launch. A reference
        // returned by an earlier start() should no longer be used, because the fixture gives up
        // its share of that fake here.
        service = std::make_shared<FakeGameService>();
        scope->provide<GameServicePlatform>(service);
        engine::world().loadScene("Menu");
        engine::world().applyPendingChanges();
        tick();
        return *service;
    }
    static void tick() { engine::world().tick(1.0f / 60); }
    // The path must name an existing object, since the result is dereferenced without a check.
    static engine::Object& object(const std::string& path) { return *engine::world().findPath(path); }
    static void tap(const std::string& path) {
        engine::ctx().input().tap(object(path));
        // Gives the tap a frame to be handled before the test looks at its effect.
        tick();
    }
    // The default of -1 tells a key that was never stored from a stored 0 or 1.
    static int pref(const std::string& key) { return engine::prefs().getInt(key, -1); }
    static bool panelShown() { return object("Canvas/PanelSignIn").activeSelf(); }
    static bool signInButtonShown() { return object("Canvas/ButtonSignIn").activeSelf(); }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    std::shared_ptr<FakeGameService> service;
    // Both flags are read while the scene is being built, so a test has to set them before
    // start().
    bool panelShownAtSetUp = false;
    bool panelHasButtons = true;
};

// The launch stores 1 in AUTOMATIC_SIGN_IN and a success puts back 0, which lets the next launch
// sign in by itself again.
TEST_F(GameServicesTest, FirstStartSignsInAutomaticallyAndAgainAfterASuccess) {
    FakeGameService& first = start();
    EXPECT_EQ(first.signIns, 1);
    EXPECT_EQ(pref(GameServices::FIRST_TIME_AUTOMATIC), 1);
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 1);

    first.answer(true);
    // Taken on the main thread, in the next frame.
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 1);
    tick();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(signInButtonShown());
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 0);

    // Counts the second launch alone, as start() has put in a new fake.
    EXPECT_EQ(start().signIns, 1);
}

// A refusal leaves the stored 1 in place, so the second launch makes no request until the button
// is tapped. That success stores 0, and the third launch signs in without a tap.
TEST_F(GameServicesTest, DeclinedAutomaticSignInWaitsForAButtonSignIn) {
    start().answer(false);
    tick();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(signInButtonShown());
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 1);

    FakeGameService& second = start();
    EXPECT_EQ(second.signIns, 0);
    tap("Canvas/ButtonSignIn");
    EXPECT_EQ(second.signIns, 1);
    second.answer(true);
    tick();
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 0);

    EXPECT_EQ(start().signIns, 1);
}

TEST_F(GameServicesTest, ResultThatArrivesAfterItsScreenClosedIsStillTaken) {
    FakeGameService& first = start();
    // The menu is replaced before the answer comes, so the 0 stored at the end shows that taking a
    // result does not depend on the screen that asked for it.
    engine::world().loadScene("Elsewhere");
    engine::world().applyPendingChanges();
    first.answer(true);
    tick();
    EXPECT_EQ(pref(GameServices::AUTOMATIC_SIGN_IN), 0);
}

TEST_F(GameServicesTest, SetUpSilencesTheServiceAndMakesItActive) {
    // The fake begins with debugLogging true and active false, so both checks would fail if set-up
    // left it alone.
    FakeGameService& fake = start();
    EXPECT_FALSE(fake.debugLogging);
    EXPECT_TRUE(fake.active);
}

TEST_F(GameServicesTest, AchievementOfEachWordLengthFromThreeToNine) {
    start();
    // A null id means that no report may be sent for that length.
    const std::pair<int, const std::string*> cases[] = {
        {0, nullptr},
        {2, nullptr},
        {3, &GameServiceIds::achievement_3_letters},
        {4, &GameServiceIds::achievement_4_letters},
        {5, &GameServiceIds::achievement_5_letters},
        {6, &GameServiceIds::achievement_6_letters},
        {7, &GameServiceIds::achievement_7_letters},
        {8, &GameServiceIds::achievement_8_letters},
        {9, &GameServiceIds::achievement_9_letters},
        {10, nullptr},
        {25, nullptr},
    };
    for (const auto& [length, id] : cases) {
        // Cleared in each round so that the size and element 0 below belong to this length alone.
        service->progress.clear();
        GameServices::unlockArchievement(length);
        if (!id) {
            EXPECT_TRUE(service->progress.empty()) << length;
            continue;
        }
        // Has to stop the test on failure, as progress[0] does not exist in an empty list.
        ASSERT_EQ(service->progress.size(), 1u) << length;
        EXPECT_EQ(service->progress[0].first, *id);
        EXPECT_DOUBLE_EQ(service->progress[0].second, 100.0);
    }
}

// No answer() is given, so the scores go out while the sign-in is still pending. 2147483647 is the
// largest 32-bit int and has to arrive unchanged in the 64-bit field.
TEST_F(GameServicesTest, TotalScoreGoesToTheOneLeaderboardSignedInOrNot) {
    start();
    GameServices::reportScore(1234);
    GameServices::reportScore(2147483647);
    ASSERT_EQ(service->scores.size(), 2u);
    EXPECT_EQ(service->scores[0], std::make_pair(GameServiceIds::leaderboard_total_points, std::int64_t{1234}));
    EXPECT_EQ(service->scores[1].second, std::int64_t{2147483647});
}

TEST_F(GameServicesTest, LeaderboardWhileSignedOutSignsInAndDoesNotOpenAfterwards) {
    // With 1 stored under both keys the launch does not sign in, so the one request counted below
    // comes from the tap.
    engine::prefs().setInt(GameServices::FIRST_TIME_AUTOMATIC, 1);
    engine::prefs().setInt(GameServices::AUTOMATIC_SIGN_IN, 1);
    // The panel normally appears after a success; showing it from the start lets its button be
    // tapped while signed out.
    panelShownAtSetUp = true;
    FakeGameService& fake = start();
    ASSERT_EQ(fake.signIns, 0);

    tap("Canvas/PanelSignIn/ButtonLeaderBoard");
    EXPECT_EQ(fake.signIns, 1);
    EXPECT_EQ(log->count("signed in: false"), 1u);
    fake.answer(true);
    // Two frames pass, so a leaderboard that opened one frame after the result was taken would be
    // noticed too.
    tick();
    tick();
    EXPECT_EQ(fake.leaderboardViews, 0);

    tap("Canvas/PanelSignIn/ButtonLeaderBoard");
    tap("Canvas/PanelSignIn/ButtonArchievements");
    EXPECT_EQ(fake.leaderboardViews, 1);
    EXPECT_EQ(fake.achievementViews, 1);
    EXPECT_EQ(fake.signIns, 1);
    EXPECT_EQ(log->count("signed in: true"), 2u);
}

// A success still shows the panel when there are no buttons to find, and the two button members
// stay empty.
TEST_F(GameServicesTest, PanelWithoutItsButtonsIsSkipped) {
    panelHasButtons = false;
    start().answer(true);
    tick();
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(GameServices::buttonLeaderBoard);
    EXPECT_FALSE(GameServices::buttonArchievements);
}

// Even a successful sign-in leaves the save button hidden and without a listener.
TEST_F(GameServicesTest, CloudSaveStaysOff) {
    start().answer(true);
    tick();
    engine::Object& save = object("Canvas/ButtonSave");
    EXPECT_FALSE(save.activeSelf());
    EXPECT_EQ(save.getComponent<engine::Button>()->onClick().listenerCount(), 0u);
    EXPECT_FALSE(GameServices::isSaveClound);
    EXPECT_FALSE(GameServices::mSaving);
    EXPECT_EQ(log->count("cloud"), 0u);
}

}  // namespace
