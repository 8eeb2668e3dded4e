/*
 * Tests the way from the consent questions to the running ads, one answer at a time. Opening a
 * screen with ConsentManager2 asks for a consent update; after its answer and a tick the form
 * request is waiting, and after the form's answer another tick passes the choice to the partners
 * and starts the advertising service. The fake's answers must follow that order with ticks between
 * them, since a later request exists only once the earlier answer has been handled.
 */
#include "library/Scripts/Ads/ConsentManager2.h"

#include <variant>

#include "library/Ads/AdsTestBase.h"
#include "library/Scripts/Ads/BannerSmall.h"
#include "library/Scripts/Ads/FullBanner.h"

namespace fake_ads {
namespace {

class ConsentManager2Test : public AdsTest {
protected:
    void openMenu(bool linked = true) {
        open(linked ? "Menu" : "Bare", [linked](engine::Object& canvas) {
            // The links are set after the component is added, so they are complete only when the
            // builder returns. The unlinked screen leaves both pointers as the component created
            // them.
            auto& flow = canvas.addComponent<ConsentManager2>();
            if (!linked) return;
            flow.fullBanner = &canvas.addChild("Full").addComponent<FullBanner>();
            flow.bannerSmall = &canvas.addChild("Banner").addComponent<BannerSmall>();
        });
    }
    // The consent service answers both questions without an error.
    void consentAnswered() {
        // The tick lets the flow request the form; without a stored form callback, answerForm
        // would call an empty function. The form's own answer gets no tick here, so a caller can
        // check the state before the flow acts on it.
        consent->answerUpdate();
        tick();
        consent->answerForm();
    }
    // The two readers also check the type: std::get throws if the value was sent as the other
    // alternative, so do_not_sell must be a string and gdpr.consent a bool.
    std::string text(std::size_t i) const { return std::get<std::string>(advertising->meta.at(i).value); }
    bool flag(std::size_t i) const { return std::get<bool>(advertising->meta.at(i).value); }
};

TEST_F(ConsentManager2Test, ThePartnersGetWhatThePlayerChose) {
    struct Case {
        ConsentPlatform::Choice choice;
        const char* doNotSell;
        bool consentGiven;
    };
    // An unknown choice counts as a refusal: both send do_not_sell "true", gdpr.consent false and
    // a mediation consent of false.
    for (const Case& c : {Case{ConsentPlatform::Choice::Given, "false", true},
                          Case{ConsentPlatform::Choice::Refused, "true", false},
                          Case{ConsentPlatform::Choice::Unknown, "true", false}}) {
        // The fakes only append, so entries of the previous case would break the count of two
        // below.
        advertising->meta.clear();
        mediation->consents.clear();
        consent->chosen = c.choice;
        openMenu();
        consentAnswered();
        tick();
        ASSERT_EQ(advertising->meta.size(), 2u);
        EXPECT_EQ(advertising->meta[0].partner, AdvertisingPlatform::Partner::MediationNetwork);
        EXPECT_EQ(advertising->meta[0].key, "do_not_sell");
        EXPECT_EQ(text(0), c.doNotSell);
        EXPECT_EQ(advertising->meta[1].partner, AdvertisingPlatform::Partner::SecondNetwork);
        EXPECT_EQ(advertising->meta[1].key, "gdpr.consent");
        EXPECT_EQ(flag(1), c.consentGiven);
        EXPECT_EQ(mediation->consents, std::vector<bool>{c.consentGiven});
    }
}

TEST_F(ConsentManager2Test, TheAdsStartOnTheFrameAfterTheCallbacks) {
    openMenu();
    EXPECT_EQ(consent->underAgeFlags, std::vector<bool>{false});
    consentAnswered();
    // The callbacks have run on their own thread, yet nothing may start before the main thread's
    // next frame.
    EXPECT_TRUE(advertising->initializing.empty());
    tick();
    EXPECT_EQ(advertising->initializing.size(), 1u);
    EXPECT_EQ(logged(ConsentManager2::startingLog), 1u);
}

TEST_F(ConsentManager2Test, NoAdsStartWhenAdsMayNotBeRequested) {
    consent->mayRequest = false;
    openMenu();
    consentAnswered();
    tick();
    // A second tick, so that a start delayed by one more frame would be caught too.
    tick();
    EXPECT_TRUE(advertising->initializing.empty());
    EXPECT_TRUE(advertising->meta.empty());
    EXPECT_TRUE(mediation->consents.empty());
}

TEST_F(ConsentManager2Test, AnUpdateErrorIsLoggedAndEndsTheFlow) {
    Logs::setDebug(false);
    openMenu();
    consent->answerUpdate("offline");
    tick();
    EXPECT_EQ(logged("offline"), 1u);
    // An empty callback means that no form was requested after the failed update.
    EXPECT_FALSE(consent->form);
    tick();
    EXPECT_TRUE(advertising->initializing.empty());
}

TEST_F(ConsentManager2Test, AFormErrorIsLoggedAndTheFlowGoesOn) {
    Logs::setDebug(false);
    openMenu();
    consent->answerUpdate();
    tick();
    consent->answerForm("form broke");
    tick();
    EXPECT_EQ(logged("Form Error: form broke"), 1u);
    // Unlike an update error, a form error does not stop the flow: the same tick that logs it
    // starts the service.
    EXPECT_EQ(advertising->initializing.size(), 1u);
}

TEST_F(ConsentManager2Test, TheStartedServiceHasTheBannerAndTheFirstInterstitialLoadOnTheMainThread) {
    setPlatform(engine::PlatformKind::Android);
    Logs::setDebug(false);
    openMenu();
    consentAnswered();
    tick();
    advertising->answerInitialize();
    // The service has answered on its own thread, but the first loads must wait for the tick.
    EXPECT_TRUE(advertising->banners.empty());
    EXPECT_TRUE(advertising->loads.empty());
    tick();
    EXPECT_EQ(advertising->banners.size(), 1u);
    EXPECT_EQ(advertising->loads.size(), 1u);
}

TEST_F(ConsentManager2Test, AScreenWithNothingLinkedStartsTheServiceAndLoadsNothing) {
    setPlatform(engine::PlatformKind::Android);
    Logs::setDebug(false);
    openMenu(false);
    consentAnswered();
    tick();
    advertising->answerInitialize();
    tick();
    EXPECT_TRUE(advertising->banners.empty());
    EXPECT_TRUE(advertising->loads.empty());
}

TEST_F(ConsentManager2Test, AnswersAfterTheScreenClosedAreDropped) {
    openMenu();
    // The fake still holds the update callback after its screen is gone, so answering must do no
    // harm and must not lead to a form request.
    open("Elsewhere", [](engine::Object&) {});
    consent->answerUpdate();
    tick();
    EXPECT_FALSE(consent->form);
}

}  // namespace
}  // namespace fake_ads
