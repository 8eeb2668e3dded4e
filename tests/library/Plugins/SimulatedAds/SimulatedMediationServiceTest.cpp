/*
 * Drives the simulated mediation service through its start, rewarded videos and interstitials.
 * Listeners record their answers in the trace from the service's thread, and play advances the
 * cards frame by frame while letting those answers in. The central rule is the reward: a video
 * pays once when it has run five seconds, and closing it sooner pays nothing. An ad object can
 * load again after being shown, and destroying it silences its listener.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedMediationService.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/Text.h"
#include "library/Plugins/SimulatedAds/SimulatedAdsFixture.h"
#include "library/Scripts/AppParams.h"

namespace {

class SimulatedMediationServiceTest : public SimulatedAdsFixture {
protected:
    // The app key is only a non-empty text, which the start needs to succeed. "started" is in the
    // trace when this returns.
    std::shared_ptr<SimulatedMediationService> start(const std::string& text) {
        auto service = std::make_shared<SimulatedMediationService>(settings(text));
        service->start(
            "appkey123", [this](const std::string&) { trace.add("started"); },
            [this](const std::string& error) { trace.add("start failed: " + error); });
        settle(*service);
        return service;
    }
    MediationPlatform::RewardedListener rewardedListener() {
        MediationPlatform::RewardedListener l;
        l.loaded = [this](const auto&) { trace.add("loaded"); };
        l.loadFailed = [this](const std::string& error) { trace.add("load failed: " + error); };
        l.displayed = [this](const auto&) { trace.add("displayed"); };
        l.displayFailed = [this](const std::string& error, const auto&) { trace.add("display failed: " + error); };
        // The amount goes into the event text, so a wrong payout fails the comparison as surely as
        // a missing one.
        l.rewarded = [this](const auto&, const MediationPlatform::Reward& reward) {
            trace.add("rewarded " + std::to_string(reward.amount));
        };
        l.closed = [this](const auto&) { trace.add("closed"); };
        return l;
    }
    // A rewarded video loaded and shown.
    std::shared_ptr<MediationPlatform::Rewarded> showVideo(SimulatedMediationService& service) {
        auto video = service.createRewarded("unit-rewarded");
        video->setListener(rewardedListener());
        video->load();
        settle(service);
        EXPECT_TRUE(video->isReady());
        video->show();
        // Readiness ends with the call to show itself. The displayed answer is still to come, and
        // callers must settle or play before expecting it.
        EXPECT_FALSE(video->isReady());
        return video;
    }
    CallbackTrace trace;
};

TEST_F(SimulatedMediationServiceTest, ItStartsOnItsThreadAndFailsWithoutAnAppKey) {
    auto service = start("");
    EXPECT_TRUE(service->started());
    // The same service is started again with an empty key. Only the failure handler is given, as
    // the success one has nothing to report here.
    service->start("", nullptr, [this](const std::string& error) { trace.add("start failed: " + error); });
    settle(*service);
    EXPECT_EQ(trace.events(),
              (std::vector<std::string>{"started", "start failed: the mediation service needs an app key"}));
    EXPECT_TRUE(trace.allOffThisThread());
}

TEST_F(SimulatedMediationServiceTest, TheConsentItReceivesIsOneLineOfTheLog) {
    auto service = start("");
    service->setConsent(false);
    EXPECT_TRUE(logged("[ads] mediation consent=false"));
    EXPECT_FALSE(service->consent());
    service->setConsent(true);
    EXPECT_TRUE(logged("[ads] mediation consent=true"));
}

TEST_F(SimulatedMediationServiceTest, AVideoPlayedToItsEndPaysOnceAndThenCloses) {
    auto service = start("");
    auto video = showVideo(*service);
    ASSERT_NE(find("AdRewarded"), nullptr);
    EXPECT_TRUE(find("AdRewarded/ButtonClose")->activeInHierarchy());
    // 294 frames, six short of the 300 that make five seconds. The remaining 0.1 s is shown as "1
    // s", so the countdown rounds up.
    play(4.9f, *service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded", "displayed"}));
    EXPECT_EQ(find("AdRewarded/TextCountdown")->getComponent<engine::Text>()->text(), "Reward in 1 s");
    // Exactly five seconds of frames.
    play(0.1f, *service);
    EXPECT_EQ(find("AdRewarded/TextCountdown")->getComponent<engine::Text>()->text(), "Reward earned!");
    // The next video loads while the card still shows, as the game asks
    // when the reward arrives.
    video->load();
    play(2.0f, *service);
    EXPECT_TRUE(video->isReady());
    tap("AdRewarded/ButtonClose");
    settle(*service);
    // Built from the game's own constant, so the expected payout follows it.
    const std::string paid = "rewarded " + std::to_string(AppParams::rewardedCoins);
    EXPECT_EQ(trace.events(),
              (std::vector<std::string>{"started", "loaded", "displayed", paid, "loaded", "closed"}));
    EXPECT_TRUE(trace.allOffThisThread());
    // Unlike the trace entry above, this amount is fixed in the text, so a change of the coins has
    // to be checked here too.
    EXPECT_TRUE(logged("[ads] reward 10"));
    EXPECT_TRUE(logged("[ads] rewarded video closed after its end"));
    // The video loaded while the card was up survives the closing of the first one.
    EXPECT_TRUE(video->isReady());
}

TEST_F(SimulatedMediationServiceTest, AVideoClosedEarlyPaysNothingEvenWhenTheAppLetGoOfIt) {
    auto service = start("");
    // Drops the test's only pointer to the video while its card is on screen. The closed event
    // expected below shows that the listener is still reached.
    showVideo(*service).reset();
    // 240 frames, before the reward is due at 300.
    play(4.0f, *service);
    tap("AdRewarded/ButtonClose");
    // Carries the total past five seconds, so a reward timer that outlived the card would show up
    // in the trace.
    play(3.0f, *service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded", "displayed", "closed"}));
    EXPECT_TRUE(logged("[ads] rewarded video closed early: no reward"));
    EXPECT_EQ(find("AdRewarded"), nullptr);
}

TEST_F(SimulatedMediationServiceTest, LoadsAndShowsFollowFillAndFail) {
    struct Case {
        const char* settings;
        const char* last;
    };
    for (const Case& c : {Case{"fill=no", "load failed: no fill: no ad is available"},
                          Case{"fail=load", "load failed: the ad could not be loaded (simulated failure)"},
                          Case{"fail=show", "display failed: the ad could not be shown (simulated failure)"}}) {
        SCOPED_TRACE(c.settings);
        trace.clear();
        auto service = start(c.settings);
        auto video = service->createRewarded("unit-rewarded");
        video->setListener(rewardedListener());
        video->load();
        settle(*service);
        // show is called even after a failed load, which must draw nothing either.
        video->show();
        settle(*service);
        const auto events = trace.events();
        // Searched for anywhere in the trace rather than at its end, because showing an ad that
        // failed to load may add an event of its own.
        EXPECT_NE(std::find(events.begin(), events.end(), c.last), events.end()) << events.back();
        EXPECT_EQ(find("AdRewarded"), nullptr);
    }
}

TEST_F(SimulatedMediationServiceTest, ALoadWhileOneRunsGetsTheOneAnswer) {
    auto service = start("delay=0.2");
    auto video = service->createRewarded("unit-rewarded");
    video->setListener(rewardedListener());
    video->load();
    // Comes within the first load's 0.2 s delay, so it joins that load; a second "loaded" in the
    // trace would mean it ran separately.
    video->load();
    settle(*service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded"}));
}

TEST_F(SimulatedMediationServiceTest, AnInterstitialIsShownAsTheTestCardAndReportsEachImpression) {
    auto service = start("");
    int impressions = 0;
    std::mutex mutex;
    // The count is guarded by a mutex because the handler need not run on the test's thread; the
    // check at the end takes the same lock.
    service->addImpressionHandler([&](const std::string&, const std::string&) {
        std::lock_guard lock(mutex);
        ++impressions;
    });
    auto ad = service->createInterstitial("unit-full");
    MediationPlatform::InterstitialListener listener;
    listener.loaded = [this](const auto&) { trace.add("loaded"); };
    listener.displayed = [this](const auto&) { trace.add("displayed"); };
    listener.closed = [this](const auto&) { trace.add("closed"); };
    ad->setListener(listener);
    ad->load();
    settle(*service);
    ad->show();
    EXPECT_TRUE(logged("[ads] show interstitial mediation"));
    ASSERT_NE(find("AdInterstitial"), nullptr);
    // 186 frames, a little past the three seconds of countdown, so that the close button can be
    // tapped.
    play(3.1f, *service);
    tap("AdInterstitial/ButtonClose");
    settle(*service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded", "displayed", "closed"}));
    std::lock_guard lock(mutex);
    EXPECT_EQ(impressions, 1);
}

TEST_F(SimulatedMediationServiceTest, ADestroyedVideoCallsNoHandler) {
    auto service = start("");
    auto video = showVideo(*service);
    // No settling lies between the show and this call, so even "displayed" must not arrive.
    video->destroy();
    // 360 frames pass the five-second mark, so neither a reward nor a closing may be reported
    // after the destroy.
    play(6.0f, *service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded"}));
}

}  // namespace
