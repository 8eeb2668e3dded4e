/*
 * Drives the simulated advertising service through interstitials, banners and partner consent
 * data. A test starts a service from a settings text, and the listeners write what they hear into
 * the trace from the service's thread. Calls that answer later must be followed by settle or play
 * before the trace is read, while log lines and drawn objects are checked on the test's own
 * thread. Time on the cards advances only through the frames that play ticks.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdvertisingService.h"

#include <gtest/gtest.h>

#include "library/Plugins/SimulatedAds/SimulatedAdsFixture.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedBannerView.h"

namespace {

using Partner = AdvertisingPlatform::Partner;

class SimulatedAdvertisingServiceTest : public SimulatedAdsFixture {
protected:
    // Settling before returning puts "started" first in the trace, so the expected lists in the
    // tests begin with it.
    std::shared_ptr<SimulatedAdvertisingService> start(const std::string& text) {
        auto service = std::make_shared<SimulatedAdvertisingService>(settings(text));
        service->initialize([this] { trace.add("started"); });
        settle(*service);
        return service;
    }
    // Loads one interstitial; nullptr when the load failed.
    std::shared_ptr<AdvertisingPlatform::Interstitial> load(SimulatedAdvertisingService& service) {
        std::shared_ptr<AdvertisingPlatform::Interstitial> loaded;
        // The callback writes to a local variable by reference from the service's thread, so the
        // settle below has to finish before this method returns or reads loaded.
        service.loadInterstitial("unit-full", [this, &loaded](auto ad, std::optional<std::string> error) {
            trace.add(error ? "load failed: " + *error : "loaded");
            loaded = ad;
        });
        settle(service);
        // The listener is attached only after loading; the load's own outcome has already come
        // through the callback above.
        if (loaded) loaded->setListener(listener());
        return loaded;
    }
    // The handlers hold the fixture's this, so they may run only while the test and its trace are
    // alive.
    AdvertisingPlatform::InterstitialListener listener() {
        AdvertisingPlatform::InterstitialListener l;
        l.opened = [this] { trace.add("opened"); };
        l.impression = [this] { trace.add("impression"); };
        l.closed = [this] { trace.add("closed"); };
        l.failedToShow = [this](const std::string& error) { trace.add("failed to show: " + error); };
        return l;
    }
    CallbackTrace trace;
};

TEST_F(SimulatedAdvertisingServiceTest, EachConsentSignalIsOneLineOfTheLog) {
    auto service = std::make_shared<SimulatedAdvertisingService>(settings(""));
    service->setPartnerMetaData(Partner::MediationNetwork, "do_not_sell", std::string("true"));
    service->setPartnerMetaData(Partner::SecondNetwork, "gdpr.consent", false);
    EXPECT_TRUE(logged("[ads] do_not_sell=true"));
    EXPECT_TRUE(logged("[ads] gdpr.consent=false"));
    EXPECT_EQ(service->metaData(Partner::MediationNetwork, "do_not_sell"), "true");
    // Data is kept for each partner apart: the key given to the first one reads as empty for the
    // second.
    EXPECT_EQ(service->metaData(Partner::SecondNetwork, "do_not_sell"), "");
}

TEST_F(SimulatedAdvertisingServiceTest, AnInterstitialLoadsAsFillAndFailSay) {
    struct Case {
        const char* settings;
        bool filled;
        const char* error;
    };
    // fail=show still loads, since that failure is kept for the moment of showing.
    for (const Case& c : {Case{"", true, ""}, Case{"fill=no", false, "no fill"},
                          Case{"fail=load", false, "simulated failure"}, Case{"fail=show", true, ""}}) {
        SCOPED_TRACE(c.settings);
        // The trace belongs to the whole test, so it is emptied for each case; otherwise the count
        // of two events would fail from the second case on.
        trace.clear();
        auto service = start(c.settings);
        auto ad = load(*service);
        EXPECT_EQ(ad != nullptr, c.filled);
        const auto events = trace.events();
        ASSERT_EQ(events.size(), 2u);
        EXPECT_EQ(events[0], "started");
        EXPECT_NE(events[1].find(c.filled ? "loaded" : c.error), std::string::npos) << events[1];
        EXPECT_TRUE(trace.allOffThisThread());
    }
}

TEST_F(SimulatedAdvertisingServiceTest, AShownInterstitialIsATestCardClosableAfterThreeSeconds) {
    auto service = start("delay=0.1");
    auto ad = load(*service);
    ASSERT_NE(ad, nullptr);
    EXPECT_TRUE(ad->canShow());
    ad->show();
    // Checked before any settling: the one showing is used up as soon as show is called, not when
    // the opened answer arrives.
    EXPECT_FALSE(ad->canShow());
    EXPECT_TRUE(logged("[ads] show interstitial advertising"));
    ASSERT_NE(find("AdInterstitial"), nullptr);
    EXPECT_NE(find("AdInterstitial/TextTestAd"), nullptr);
    // 2.9 s at 60 frames a second is 174 frames, six short of the 180 that bring out the close
    // button.
    play(2.9f, *service);
    EXPECT_FALSE(find("AdInterstitial/ButtonClose")->activeInHierarchy());
    EXPECT_TRUE(find("AdInterstitial/TextCountdown")->activeInHierarchy());
    // Exactly three seconds of frames.
    play(0.1f, *service);
    EXPECT_TRUE(find("AdInterstitial/ButtonClose")->activeInHierarchy());
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded", "opened", "impression"}));

    // tap needs the button to exist and also ticks one frame; the closed answer then comes through
    // the service, hence the settle.
    tap("AdInterstitial/ButtonClose");
    settle(*service);
    // Removal of objects is deferred, so pending changes are applied before checking that the card
    // is gone.
    engine::world().applyPendingChanges();
    EXPECT_EQ(find("AdInterstitial"), nullptr);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded", "opened", "impression", "closed"}));
    EXPECT_TRUE(logged("[ads] interstitial closed"));

    // Shown once only.
    ad->show();
    // A second show reports its refusal through the listener, so it too is read only after
    // settling.
    settle(*service);
    EXPECT_EQ(trace.events().back(), "failed to show: the interstitial was shown already");
}

TEST_F(SimulatedAdvertisingServiceTest, WithFailShowTheInterstitialReportsItsFailureAndDrawsNothing) {
    auto service = start("fail=show");
    auto ad = load(*service);
    ASSERT_NE(ad, nullptr);
    ad->show();
    settle(*service);
    EXPECT_EQ(find("AdInterstitial"), nullptr);
    // The request to show is logged even though the showing then fails.
    EXPECT_TRUE(logged("[ads] show interstitial advertising"));
    EXPECT_NE(trace.events().back().find("failed to show: "), std::string::npos);
}

TEST_F(SimulatedAdvertisingServiceTest, ADestroyedInterstitialCallsNoHandler) {
    auto service = start("");
    auto ad = load(*service);
    ASSERT_NE(ad, nullptr);
    ad->show();
    // destroy comes before any settling, so the opened and impression answers to the show must be
    // dropped, although the listener was attached.
    ad->destroy();
    settle(*service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "loaded"}));
}

TEST_F(SimulatedAdvertisingServiceTest, TheBannerIsAStripAtItsEdgeOnceLoaded) {
    for (auto position : {AdvertisingPlatform::BannerPosition::Bottom, AdvertisingPlatform::BannerPosition::Top}) {
        const bool top = position == AdvertisingPlatform::BannerPosition::Top;
        SCOPED_TRACE(top ? "top" : "bottom");
        trace.clear();
        auto service = start("");
        auto banner = service->createBanner("unit-small", position);
        // closed or other handlers are left unset on purpose of the test's scope: only the two
        // load outcomes are traced.
        AdvertisingPlatform::BannerListener listener;
        listener.loaded = [this](const std::string&) { trace.add("banner loaded"); };
        listener.failedToLoad = [this](const std::string& error) { trace.add("banner failed: " + error); };
        banner->setListener(listener);
        banner->load();
        // The load is answered on the service's thread, so the strip is asked for only once that
        // answer is in.
        settle(*service);
        EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "banner loaded"}));
        banner->show();
        engine::Object* strip = find("AdBanner/Strip");
        ASSERT_NE(strip, nullptr);
        EXPECT_TRUE(strip->activeInHierarchy());
        // The sign of the strip's height tells the edge: above zero for the top, zero or below for
        // the bottom.
        EXPECT_EQ(strip->transform().localPosition.y > 0, top);
        banner->hide();
        EXPECT_FALSE(strip->activeInHierarchy());
        banner->destroy();
        // Without this the first round's AdBanner could still be found by path in the second
        // round.
        engine::world().applyPendingChanges();
        EXPECT_EQ(find("AdBanner"), nullptr);
    }
}

TEST_F(SimulatedAdvertisingServiceTest, ABannerWithoutFillFailsAndShowsNothing) {
    auto service = start("fill=no");
    auto banner = service->createBanner("unit-small", AdvertisingPlatform::BannerPosition::Bottom);
    AdvertisingPlatform::BannerListener listener;
    listener.failedToLoad = [this](const std::string& error) { trace.add("banner failed: " + error); };
    banner->setListener(listener);
    banner->load();
    settle(*service);
    EXPECT_EQ(trace.events(), (std::vector<std::string>{"started", "banner failed: no fill: no banner is available"}));
    // show on a banner that never loaded must be harmless and create no object, not even a hidden
    // one.
    banner->show();
    EXPECT_EQ(find("AdBanner"), nullptr);
}

}  // namespace
