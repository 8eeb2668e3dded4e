/*
 * Tests the full-screen ad: which of two services supplies it, how long the pause after it lasts
 * and what follows a failed load. Requests go through FullBanner's static functions to a single
 * instance that outlives its screen, and the mediation service stands in when the advertising
 * service has no ad. The fakes hold the loads until a test answers them, and a tick then lets the
 * main thread act. The clock is a fake too, so the pause can be checked to the second.
 */
#include "library/Scripts/Ads/FullBanner.h"

#include "library/Ads/AdsTestBase.h"
#include "library/Scripts/AppParams.h"

namespace fake_ads {
namespace {

class FullBannerTest : public AdsTest {
protected:
    // A menu whose FullBanner sits on a child of its canvas, as the
    // screens place it.
    void openMenu(const std::string& name = "Menu") {
        open(name, [](engine::Object& canvas) { canvas.addChild("Ads").addComponent<FullBanner>(); });
    }
    // Needs an openMenu first, because the instance comes from a screen's component.
    static FullBanner& banner() { return *FullBanner::instance(); }
    // The instance holds an interstitial of the advertising service.
    std::shared_ptr<AdsInterstitial> primed() {
        // Called for its side effect: with no ad at hand it requests a load, which the fill below
        // answers.
        banner().isAdsReady();
        auto ad = advertising->fill();
        tick();
        return ad;
    }
};

TEST_F(FullBannerTest, TheFirstRequestShowsAndTheNextWaitsMoreThanAHundredSeconds) {
    openMenu();
    auto first = primed();
    // Taken before the request, because the pause counts from the moment of showing and the limits
    // below are relative to it.
    const std::int64_t shownAt = clock->now;
    FullBanner::showInterstitial();
    EXPECT_EQ(first->shows, 1);
    EXPECT_EQ(FullBanner::nextTimeAd(), shownAt + AppParams::SECONDS_AFTER_ADS);

    // Closing loads the next one.
    onServiceThread([first] { first->listener.closed(); });
    tick();
    EXPECT_TRUE(first->destroyed);
    auto second = advertising->fill();
    tick();

    // The second ad is ready throughout, so only the clock decides. The last second of the pause
    // still refuses: 99 and 100 seconds after the show nothing appears, and 101 is the first that
    // passes.
    for (int after : {99, 100}) {
        clock->now = shownAt + after;
        FullBanner::showInterstitial();
        EXPECT_EQ(second->shows, 0) << after << " s later";
    }
    clock->now = shownAt + 101;
    FullBanner::showInterstitial();
    EXPECT_EQ(second->shows, 1);
}

TEST_F(FullBannerTest, AReadyMediationAdServesWhenTheAdvertisingServiceHasNone) {
    openMenu();
    FullBanner::showInterstitial();  // nothing ready: both sources load
    ASSERT_EQ(mediation->interstitials.size(), 1u);
    mediation->interstitials[0]->fill();
    tick();

    FullBanner::showInterstitial();
    EXPECT_EQ(mediation->interstitials[0]->shows, 1);
    // An ad from the mediation service sets the pause by a constant of its own.
    EXPECT_EQ(FullBanner::nextTimeAd(), clock->now + AppParams::SECONDS_AFTER_MEDIATION);
    // The load from the first request is still unanswered, so the second request must not have
    // added another.
    EXPECT_EQ(advertising->loads.size(), 1u);
    EXPECT_EQ(advertising->loads[0].unit, AppParams::adsAndroidFullid);
}

TEST_F(FullBannerTest, WithNothingReadyNothingShowsAndThePauseStays) {
    openMenu();
    FullBanner::showInterstitial();
    // The pause is set by showing, not by asking, so a request that finds nothing leaves it
    // untouched.
    EXPECT_EQ(FullBanner::nextTimeAd(), FullBanner::dawnOfTime);
    EXPECT_TRUE(banner().isLoadingAds());
    ASSERT_EQ(mediation->interstitials.size(), 1u);
    EXPECT_EQ(mediation->interstitials[0]->loads, 1);
    EXPECT_EQ(mediation->interstitials[0]->unit(), AppParams::mediationFullBannerAndroid);
}

TEST_F(FullBannerTest, AFailedLoadHasTheMediationServiceLoadOneWithoutARequest) {
    openMenu();
    banner().isAdsReady();
    advertising->failLoad("no fill");
    EXPECT_TRUE(mediation->interstitials.empty());  // handed to the main thread
    tick();
    EXPECT_EQ(logged("Interstitial ad failed to load an ad with error : no fill"), 1u);
    ASSERT_EQ(mediation->interstitials.size(), 1u);
    EXPECT_EQ(mediation->interstitials[0]->loads, 1);
    // The flag follows the advertising service's load alone: it is already false while the
    // mediation ad is still loading.
    EXPECT_FALSE(banner().isLoadingAds());
}

TEST_F(FullBannerTest, ALoadAnsweredWithNeitherAdNorErrorFallsBackToMediation) {
    openMenu();
    banner().isAdsReady();
    advertising->answerLoad(nullptr, std::nullopt);
    tick();
    EXPECT_EQ(logged("Unexpected error: Interstitial load event fired with null ad and null error."), 1u);
    EXPECT_EQ(mediation->interstitials.size(), 1u);
}

TEST_F(FullBannerTest, OneInstanceOnARootOfItsOwnServesEveryScreen) {
    openMenu("Menu");
    FullBanner* first = FullBanner::instance();
    ASSERT_NE(first, nullptr);
    // The component was placed on a child of the canvas, but the instance must end up on a root
    // object, where closing the screen does not take it along.
    EXPECT_EQ(first->gameObject().parent(), nullptr);
    EXPECT_EQ(first->gameObject().name(), FullBanner::rootName);
    EXPECT_EQ(engine::world().findPath("Canvas/Ads")->getComponent<FullBanner>(), nullptr);

    openMenu("Other");
    EXPECT_EQ(FullBanner::instance(), first);
    // The copy went, its object and the screen stay.
    ASSERT_NE(engine::world().findPath("Canvas/Ads"), nullptr);
    EXPECT_EQ(engine::world().findPath("Canvas/Ads")->getComponent<FullBanner>(), nullptr);
    EXPECT_EQ(engine::world().findObjectsOfType<FullBanner>().size(), 1u);
    // The first screen's canvas is not kept with the instance.
    int canvases = 0;
    // The comparison adds 1 for a root named Canvas and 0 for any other.
    for (engine::Object* root : engine::world().roots()) canvases += root->name() == "Canvas";
    EXPECT_EQ(canvases, 1);
}

TEST_F(FullBannerTest, RequestsBeforeAnyInstanceDoNothing) {
    FullBanner::showInterstitial();
    EXPECT_TRUE(advertising->loads.empty());
    EXPECT_TRUE(mediation->interstitials.empty());
}

TEST_F(FullBannerTest, AMediationAdStillLoadingIsLetFinish) {
    openMenu();
    FullBanner::showInterstitial();
    // The mediation ad is neither ready nor failed at this point, so the second request must keep
    // it rather than start over.
    FullBanner::showInterstitial();
    ASSERT_EQ(mediation->interstitials.size(), 1u);
    auto& loading = *mediation->interstitials[0];
    EXPECT_FALSE(loading.destroyed);
    loading.fill();
    tick();
    FullBanner::showInterstitial();
    EXPECT_EQ(loading.shows, 1);
}

TEST_F(FullBannerTest, AFailedMediationLoadIsReplacedAtTheNextRequest) {
    openMenu();
    FullBanner::showInterstitial();
    auto failed = mediation->interstitials[0];
    onServiceThread([failed] { failed->listener.loadFailed("no fill"); });
    tick();
    FullBanner::showInterstitial();
    // The failure itself replaces nothing; the next request destroys the failed ad and creates a
    // new one.
    EXPECT_TRUE(failed->destroyed);
    EXPECT_EQ(mediation->interstitials.size(), 2u);
}

TEST_F(FullBannerTest, OneLoadAtATimeAndAShownAdIsDestroyedBeforeTheNext) {
    openMenu();
    banner().isAdsReady();
    banner().isAdsReady();
    EXPECT_EQ(advertising->loads.size(), 1u);

    auto shown = advertising->fill();
    tick();
    FullBanner::showInterstitial();
    // The ad has been shown, so this call destroys it and makes sure a load is under way. The
    // count is 1 because the first load left the list when it was filled.
    banner().isAdsReady();
    EXPECT_TRUE(shown->destroyed);
    EXPECT_EQ(advertising->loads.size(), 1u);
}

TEST_F(FullBannerTest, TheImpressionDataIsSubscribedOnce) {
    openMenu();
    // Each round fails both services, so the next round's failure has to create a fresh mediation
    // ad: three ads in all, but a single subscription.
    for (int round = 0; round < 3; ++round) {
        banner().isAdsReady();
        advertising->failLoad("no fill");
        tick();
        auto latest = mediation->interstitials.back();
        onServiceThread([latest] { latest->listener.loadFailed("no fill"); });
        tick();
    }
    EXPECT_EQ(mediation->interstitials.size(), 3u);
    EXPECT_EQ(mediation->impressionHandlers.size(), 1u);
    onServiceThread([this] { mediation->impressionHandlers[0]("an impression", "all of it"); });
    tick();
    EXPECT_EQ(logged("Impression data: an impression"), 1u);
}

TEST_F(FullBannerTest, AMediationAdOnScreenStaysAndItsCloseLoadsTheNextAd) {
    openMenu();
    FullBanner::showInterstitial();
    // The mediation ad is still loading from the request above, so this failure must not create a
    // second one.
    advertising->failLoad("no fill");
    tick();
    auto ad = mediation->interstitials.back();
    ad->fill();
    tick();
    // Showing the mediation ad also requests a load from the advertising service, which is the one
    // that fails next.
    FullBanner::showInterstitial();
    ASSERT_EQ(ad->shows, 1);
    // The request's own load fails while the mediation ad is on screen.
    advertising->failLoad("no fill");
    tick();
    EXPECT_FALSE(ad->destroyed);
    EXPECT_EQ(mediation->interstitials.size(), 1u);
    EXPECT_TRUE(advertising->loads.empty());
    onServiceThread([ad] { ad->listener.closed("fake ad"); });
    tick();
    // After the close the search begins again with the advertising service, whose list was empty
    // just before.
    EXPECT_EQ(advertising->loads.size(), 1u);
}

TEST_F(FullBannerTest, AnAdThatFailsToOpenStillCostsThePause) {
    openMenu();
    auto ad = primed();
    FullBanner::showInterstitial();
    onServiceThread([ad] { ad->listener.failedToShow("no activity"); });
    tick();
    EXPECT_EQ(logged("Interstitial ad failed to open full screen content with error : no activity"), 1u);
    // The pause was set when the ad was asked to show, and the failure does not take it back.
    EXPECT_EQ(FullBanner::nextTimeAd(), clock->now + AppParams::SECONDS_AFTER_ADS);
}

TEST_F(FullBannerTest, TheIPhoneUsesItsOwnUnitsAndAnEmptyMediationUnit) {
    setPlatform(engine::PlatformKind::IOS);
    openMenu();
    FullBanner::showInterstitial();
    EXPECT_EQ(advertising->loads[0].unit, AppParams::adsIphoneFullid);
    EXPECT_EQ(mediation->interstitials[0]->unit(), "");
}

TEST_F(FullBannerTest, PacingIsLogged) {
    openMenu();
    FullBanner::HaPassatTemps();
    EXPECT_EQ(logged("Sha de mostrar anunci: True tempspassat: "), 1u);
    primed();
    FullBanner::showInterstitial();
    FullBanner::HaPassatTemps();
    // The elapsed time is measured from the end of the pause. The clock has not moved since the
    // show and that end lies 100 seconds ahead, hence -100.
    EXPECT_EQ(logged("Sha de mostrar anunci: False tempspassat: -100"), 1u);
}

}  // namespace
}  // namespace fake_ads
