/*
 * Tests the button that plays a rewarded video and pays coins for it. After openBoard, the helpers
 * filled, press, rewarded and closed play through a show, ticking so that an answer is handled
 * before the next step. They work on the first rewarded ad, which the button loads again after a
 * show instead of creating another. A video on screen outlives its button, so one test leaves the
 * screen in the middle of a show.
 */
#include "library/Scripts/Ads/RewardedAdsButton.h"

#include "engine/ui/Button.h"
#include "library/Ads/AdsTestBase.h"
#include "library/Scripts/Ads/MediationInit.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Coins/CoinsHelper.h"

namespace fake_ads {
namespace {

class RewardedAdsButtonTest : public AdsTest {
protected:
    // A screen with the mediation start and the button; started: the
    // start has succeeded before the button's screen opens.
    void openBoard(bool started = true) {
        if (started) {
            // The start happens on a screen of its own, so the board relies on the started state
            // lasting beyond the screen that asked for it.
            open("Start", [](engine::Object& canvas) { canvas.addComponent<MediationInit>(); });
            mediation->succeedStart();
            tick();
        }
        open("Board", [](engine::Object& canvas) {
            engine::Object& button = canvas.addChild("ButtonRewardedVideo");
            button.addComponent<engine::Button>();
            button.addComponent<RewardedAdsButton>();
        });
    }
    static engine::Object& buttonObject() { return *engine::world().findPath("Canvas/ButtonRewardedVideo"); }
    static bool enabled() { return buttonObject().getComponent<engine::Button>()->interactable(); }
    static void press() {
        // Goes through the input rather than calling the button directly, so a disabled button
        // gets the chance to ignore the tap.
        engine::ctx().input().tap(buttonObject());
        tick();
    }
    // Throws when no video exists yet, which is the case until the mediation service has started.
    MediationRewarded& video() { return *mediation->rewarded.at(0); }
    void filled() {
        video().fill();
        tick();
    }
    // The amount the service reports does not decide the payment: the tests expect
    // AppParams::rewardedCoins.
    void rewarded(int reportedAmount = 7) {
        auto ad = mediation->rewarded.at(0);
        onServiceThread([ad, reportedAmount] { ad->listener.rewarded("fake ad", {"coins", reportedAmount}); });
        tick();
    }
    void closed() {
        auto ad = mediation->rewarded.at(0);
        onServiceThread([ad] { ad->listener.closed("fake ad"); });
        tick();
    }
};

TEST_F(RewardedAdsButtonTest, TheButtonLivesOnlyWhileAVideoIsLoaded) {
    openBoard();
    EXPECT_FALSE(enabled());
    ASSERT_EQ(mediation->rewarded.size(), 1u);
    EXPECT_EQ(video().unit(), AppParams::mediationRewardsBannerAndroid);
    EXPECT_EQ(video().loads, 1);
    filled();
    EXPECT_TRUE(enabled());
    press();
    EXPECT_FALSE(enabled());
    EXPECT_EQ(video().shows, 1);
    press();  // disabled: no second show
    EXPECT_EQ(video().shows, 1);
}

TEST_F(RewardedAdsButtonTest, AWatchedVideoPaysTheSettingOnceAndLoadsTheNext) {
    openBoard();
    filled();
    press();
    const int before = CoinsHelper::getCoins();
    rewarded();
    rewarded();  // delivered twice
    EXPECT_EQ(CoinsHelper::getCoins(), before + AppParams::rewardedCoins);
    // One load came from opening the screen and one from the reward; the repeated delivery added
    // none.
    EXPECT_EQ(video().loads, 2);
    filled();
    EXPECT_TRUE(enabled());
    press();
    rewarded();
    // A new show makes the reward payable again, so the total is twice the setting although three
    // rewards were delivered.
    EXPECT_EQ(CoinsHelper::getCoins(), before + 2 * AppParams::rewardedCoins);
}

TEST_F(RewardedAdsButtonTest, AnEarlyCloseOrADisplayFailureLoadsTheNextVideo) {
    openBoard();
    filled();
    press();
    closed();
    // A close without a reward pays nothing. The check relies on the test beginning with no coins.
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    EXPECT_EQ(video().loads, 2);
    filled();
    EXPECT_TRUE(enabled());

    press();
    auto ad = mediation->rewarded.at(0);
    onServiceThread([ad] { ad->listener.displayFailed("no activity", "fake ad"); });
    tick();
    // Load 1 came with the screen, 2 after the early close and 3 after the display failure.
    EXPECT_EQ(video().loads, 3);
    // The reward and the close of one show start one load between them.
    filled();
    press();
    rewarded();
    closed();
    // The reward started load 4, so the close that follows must not start a fifth.
    EXPECT_EQ(video().loads, 4);
}

TEST_F(RewardedAdsButtonTest, ARewardAfterTheButtonIsGoneIsStillPaid) {
    openBoard();
    filled();
    press();
    open("Elsewhere", [](engine::Object&) {});
    // The video is still on screen and its reward is outstanding, so it must outlive the button;
    // its close is what finally destroys it.
    EXPECT_FALSE(video().destroyed);
    rewarded();
    EXPECT_EQ(CoinsHelper::getCoins(), AppParams::rewardedCoins);
    closed();
    EXPECT_TRUE(video().destroyed);
}

TEST_F(RewardedAdsButtonTest, AButtonLeftWithoutAShowDestroysItsVideo) {
    openBoard();
    filled();
    open("Elsewhere", [](engine::Object&) {});
    EXPECT_TRUE(video().destroyed);
}

TEST_F(RewardedAdsButtonTest, AStartThatSucceedsAfterTheScreenOpenedEnablesTheButton) {
    open("Start", [](engine::Object& canvas) { canvas.addComponent<MediationInit>(); });
    // The start is still pending when its own screen closes, and its success must reach the button
    // of the screen opened since.
    openBoard(false);
    EXPECT_TRUE(mediation->rewarded.empty());
    mediation->succeedStart();
    tick();
    ASSERT_EQ(mediation->rewarded.size(), 1u);
    filled();
    EXPECT_TRUE(enabled());
}

TEST_F(RewardedAdsButtonTest, AFailedLoadLeavesTheButtonDead) {
    openBoard();
    auto ad = mediation->rewarded.at(0);
    onServiceThread([ad] { ad->listener.loadFailed("no fill"); });
    tick();
    EXPECT_FALSE(enabled());
    // A failed load is not repeated: the count stays at 1 and the button stays disabled.
    EXPECT_EQ(video().loads, 1);
    press();
    EXPECT_EQ(video().shows, 0);
}

TEST_F(RewardedAdsButtonTest, TheImpressionDataIsSubscribedOnceForEveryButton) {
    openBoard();
    open("Second", [](engine::Object& canvas) {
        engine::Object& button = canvas.addChild("ButtonRewardedVideo");
        button.addComponent<engine::Button>();
        button.addComponent<RewardedAdsButton>();
    });
    // The second button creates a video of its own but shares the subscription made for the first.
    EXPECT_EQ(mediation->rewarded.size(), 2u);
    EXPECT_EQ(mediation->impressionHandlers.size(), 1u);
}

}  // namespace
}  // namespace fake_ads
