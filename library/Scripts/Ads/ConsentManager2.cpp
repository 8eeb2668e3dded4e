/*
 * Runs the consent questions as a chain of service answers: onCreate() asks for the status,
 * onConsentInfo() lets the form show, and onFormDismissed() ends the flow. If ads may be
 * requested, that last step only sets a flag, which onUpdate() picks up to call startAds(). There
 * the partners are told the player's choice before the advertising service is initialized.
 */
#include "library/Scripts/Ads/ConsentManager2.h"

#include "engine/core/Context.h"
#include "library/Scripts/Ads/BannerSmall.h"
#include "library/Scripts/Ads/FullBanner.h"
#include "library/Scripts/Ads/OnMainThread.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

namespace {

void alwaysLog(engine::LogLevel level, const std::string& text) { engine::log().write(level, text); }

// Runs work on the flow's component when the service answers, while the
// component lives.
template <class Work>
ConsentPlatform::Completion onFlow(ConsentManager2& flow, Work work) {
    // A Ref rather than a bare pointer: an answer that comes after the component is gone finds
    // null and does nothing.
    engine::Ref<ConsentManager2> self(&flow);
    return onMainThread<std::optional<std::string>>([self, work](std::optional<std::string> error) {
        if (ConsentManager2* alive = self.get()) work(*alive, error);
    });
}

}  // namespace

void ConsentManager2::onCreate() {
    // Noted now, because the linked FullBanner may destroy itself in favour of the run's instance
    // and leave the link empty.
    primesInterstitials_ = static_cast<bool>(fullBanner);
    ConsentPlatform* consent = AdPlatforms::consent();
    if (!consent) {
        flow_ = Flow::Ended;
        return;
    }
    flow_ = Flow::Asking;
    consent->requestConsentInfoUpdate(
        false, onFlow(*this, [](ConsentManager2& flow, const std::optional<std::string>& error) {
            flow.onConsentInfo(error);
        }));
}

void ConsentManager2::onConsentInfo(const std::optional<std::string>& error) {
    ConsentPlatform* consent = AdPlatforms::consent();
    // The service is fetched again, as this runs later than the request. On an error the flow ends
    // without a form and without starting ads.
    if (error || !consent) {
        if (error) alwaysLog(engine::LogLevel::Error, *error);
        flow_ = Flow::Ended;
        return;
    }
    consent->loadAndShowFormIfRequired(onFlow(*this, [](ConsentManager2& flow, const std::optional<std::string>& formError) {
            flow.onFormDismissed(formError);
        }));
}

void ConsentManager2::onFormDismissed(const std::optional<std::string>& error) {
    // The flow ends with or without an error. A form error alone does not stop the ads:
    // canRequestAds() decides.
    flow_ = Flow::Ended;
    if (error) alwaysLog(engine::LogLevel::Error, "Form Error: " + *error);
    ConsentPlatform* consent = AdPlatforms::consent();
    if (consent && consent->canRequestAds()) *adsMayStart_ = true;
}

bool ConsentManager2::mayStillAsk() const {
    switch (flow_) {
        case Flow::NotStarted: return AdPlatforms::consent() != nullptr;
        case Flow::Asking: return true;
        case Flow::Ended: return false;
    }
    return false;
}

bool ConsentManager2::anyMayStillAsk() {
    // A disabled flow, or one about to be destroyed, is skipped so that it cannot hold up those
    // who wait for the questions.
    for (const ConsentManager2* flow : engine::world().findObjectsOfType<ConsentManager2>())
        if (flow->enabled() && !flow->gameObject().isDestroyRequested() && flow->mayStillAsk()) return true;
    return false;
}

void ConsentManager2::onUpdate() {
    // exchange() reads and clears the flag in one step, so one permission leads to one start.
    if (adsMayStart_->exchange(false)) startAds();
}

void ConsentManager2::startAds() {
    AdvertisingPlatform* ads = AdPlatforms::advertising();
    ConsentPlatform* consent = AdPlatforms::consent();
    if (!ads || !consent) return;
    alwaysLog(engine::LogLevel::Info, startingLog);
    // What the player chose; a player never asked has given nothing.
    const bool given = consent->choice() == ConsentPlatform::Choice::Given;
    // This value is the reverse of the consent: a choice of Given sends "false", anything else
    // "true".
    ads->setPartnerMetaData(AdvertisingPlatform::Partner::MediationNetwork, "do_not_sell",
                            std::string(given ? "false" : "true"));
    ads->setPartnerMetaData(AdvertisingPlatform::Partner::SecondNetwork, "gdpr.consent", given);
    if (MediationPlatform* mediation = AdPlatforms::mediation()) mediation->setConsent(given);
    // The banner and the interstitials are asked on the main thread, even
    // when this screen has closed meanwhile.
    engine::Ref<BannerSmall> banner = bannerSmall;
    // Copied so that the callback does not need this component to be alive.
    const bool prime = primesInterstitials_;
    ads->initialize(onMainThread<>([banner, prime] {
        if (BannerSmall* small = banner.get()) small->CargarAnuncio();
        // Called for its side effect: without an ad to show, isAdsReady() begins loading one.
        if (FullBanner* full = prime ? FullBanner::instance() : nullptr) full->isAdsReady();
    }));
}
