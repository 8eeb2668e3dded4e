/*
 * Shows full-screen ads from two sources: the advertising service first, and the mediation service
 * when that has nothing ready. One component serves the whole run, and the run's state holds its
 * Ref and the time after which the next ad is due. The two readiness checks also request loads, so
 * a call that finds nothing prepares a later one. A failed load from the first source makes the
 * second start loading. The services' answers pass through answer(), which drops them once the
 * component is gone.
 */
#include "library/Scripts/Ads/FullBanner.h"

#include "engine/core/Context.h"
#include "library/Scripts/Ads/MediationInit.h"
#include "library/Scripts/Ads/OnMainThread.h"
#include "library/Scripts/Ads/RunState.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

// Kept outside the component, so that the static methods and the copies on later screens see the
// same instance and waiting time.
struct FullBanner::State {
    engine::Ref<FullBanner> instance;
    std::int64_t nextTimeAd = dawnOfTime;
};

namespace {

std::int64_t now() { return engine::ctx().wallClock().unixSeconds(); }

std::string money(const AdvertisingPlatform::Paid& paid) {
    return std::to_string(paid.valueMicros) + " " + paid.currencyCode;
}

}  // namespace

FullBanner::State& FullBanner::state() { return runState<State>(); }

FullBanner* FullBanner::instance() { return state().instance.get(); }

std::int64_t FullBanner::nextTimeAd() { return state().nextTimeAd; }

template <class... Args, class Work>
std::function<void(Args...)> FullBanner::answer(Work work) {
    // The service may answer after the component has been destroyed; the Ref is then null and the
    // work is skipped.
    engine::Ref<FullBanner> self(this);
    return onMainThread<Args...>([self, work](Args... args) {
        if (FullBanner* banner = self.get()) work(*banner, args...);
    });
}

void FullBanner::onCreate() {
    engine::World& world = engine::world();
    State& held = state();
    if (held.instance) {
        // A later screen's copy: the instance serves it already.
        world.destroy(*this);
        return;
    }
    if (gameObject().parent()) {
        // Kept on a root of its own, so that no screen is kept with it.
        auto root = std::make_unique<engine::Object>(rootName);
        // The new component's own onCreate() finds no parent and takes the path at the end of this
        // method, which makes it the instance.
        root->addComponent<FullBanner>();
        world.addRoot(std::move(root));
        world.destroy(*this);
        return;
    }
    held.instance = this;
    world.keepAlive(gameObject());
}

// Both calls return at once on a copy that holds no ad.
void FullBanner::onDestroy() {
    DestroyAd();
    DestroyAdMediation();
}

// The polite way in, which keeps to the waiting time. showInterstitialSure() does not check it.
void FullBanner::showInterstitial() {
    FullBanner* banner = instance();
    if (banner && HaPassatTemps()) banner->showInterstitialSure();
}

bool FullBanner::HaPassatTemps() {
    const std::int64_t passed = now() - state().nextTimeAd;
    // Strictly later: with nextTimeAd at 1000, second 1000 is not yet due and second 1001 is.
    const bool due = passed > 0;
    Logs::info(std::string("Sha de mostrar anunci: ") + (due ? "True" : "False") +
               " tempspassat: " + std::to_string(passed));
    return due;
}

// When neither source is ready, no ad shows and nextTimeAd stays as it was, so the next call may
// try again. By then both checks have asked for a load where none was under way.
void FullBanner::showInterstitialSure() {
    if (isAdsReady()) {
        // The wait is set before the ad opens, so it counts from the showing and not from the
        // closing.
        AddTime(AppParams::SECONDS_AFTER_ADS);
        interstitial_->show();
        return;
    }
    if (isMediationReady()) {
        AddTime(AppParams::SECONDS_AFTER_MEDIATION);
        ShowMediationAd();
    }
}

// Replaces the earlier time instead of extending it: at second 1000, AddTime(60) gives 1060
// whatever was set before.
void FullBanner::AddTime(int seconds) { state().nextTimeAd = now() + seconds; }

std::string FullBanner::adsUnit() const {
    // Every platform other than iPhone gets the Android unit, unlike BannerSmall::unit(), which is
    // empty elsewhere.
    return Platform::isIPhone() ? AppParams::adsIphoneFullid : AppParams::adsAndroidFullid;
}

std::string FullBanner::getMediationID() const {
    return Platform::isIPhone() ? AppParams::mediationFullBannerIOS : AppParams::mediationFullBannerAndroid;
}

bool FullBanner::isAdsReady() {
    // An ad that is held but can no longer be shown counts as not ready, and the load below
    // replaces it.
    if (interstitial_ && interstitial_->canShow()) return true;
    LoadInterstitialAd(adsUnit());
    return false;
}

void FullBanner::LoadInterstitialAd(const std::string& unit) {
    AdvertisingPlatform* ads = AdPlatforms::advertising();
    // One load at a time: its answer settles what is held.
    if (!ads || loadingAds_) return;
    DestroyAd();
    Logs::debug("Loading interstitial ad.");
    // Set before the request, so that an immediate answer can clear it.
    loadingAds_ = true;
    ads->loadInterstitial(
        unit, answer<std::shared_ptr<AdvertisingPlatform::Interstitial>, std::optional<std::string>>(
                  [](FullBanner& banner, std::shared_ptr<AdvertisingPlatform::Interstitial> ad,
                     std::optional<std::string> error) { banner.onInterstitialLoaded(ad, error); }));
}

void FullBanner::onInterstitialLoaded(const std::shared_ptr<AdvertisingPlatform::Interstitial>& ad,
                                      const std::optional<std::string>& error) {
    // Cleared whatever the outcome; otherwise one failure would block every later load.
    loadingAds_ = false;
    if (ad && !error) {
        Logs::debug("Interstitial ad loaded with response : " + ad->responseInfo());
        // Should the service hand back the ad already held, destroying it here would ruin the one
        // about to be kept.
        if (interstitial_ != ad) DestroyAd();
        interstitial_ = ad;
        listenTo(*ad);
        return;
    }
    // An ad that arrives together with an error is not kept, so it is destroyed here.
    if (ad) ad->destroy();
    if (error)
        Logs::error("Interstitial ad failed to load an ad with error : " + *error);
    else
        Logs::error("Unexpected error: Interstitial load event fired with null ad and null error.");
    // The second source is made ready now, so that a later showInterstitialSure() may find it
    // loaded.
    EnableMediationAds();
}

void FullBanner::listenTo(AdvertisingPlatform::Interstitial& ad) {
    // Only an address to compare with, so that the closing of a replaced ad starts nothing.
    const void* which = &ad;
    AdvertisingPlatform::InterstitialListener listener;
    listener.paid = answer<AdvertisingPlatform::Paid>([](FullBanner&, const AdvertisingPlatform::Paid& paid) {
        Logs::debug("Interstitial ad paid " + money(paid) + ".");
    });
    listener.impression = answer<>([](FullBanner&) { Logs::debug("Interstitial ad recorded an impression."); });
    listener.clicked = answer<>([](FullBanner&) { Logs::debug("Interstitial ad was clicked."); });
    listener.opened = answer<>([](FullBanner&) { Logs::debug("Interstitial ad full screen content opened."); });
    listener.closed = answer<>([which](FullBanner& banner) {
        Logs::debug("Interstitial ad full screen content closed.");
        // Loads the next ad as soon as this one is closed, provided it can no longer be shown.
        if (banner.interstitial_.get() == which) banner.isAdsReady();
    });
    listener.failedToShow = answer<std::string>([](FullBanner&, const std::string& error) {
        Logs::error("Interstitial ad failed to open full screen content with error : " + error);
    });
    ad.setListener(std::move(listener));
}

void FullBanner::DestroyAd() {
    if (!interstitial_) return;
    Logs::debug("Destroying interstitial ad.");
    interstitial_->destroy();
    interstitial_.reset();
}

// Like isAdsReady(), a check that asks for an ad when none is ready. The caller still gets false
// and must come back later.
bool FullBanner::isMediationReady() {
    if (interstitialAd_ && interstitialAd_->isReady()) return true;
    // A load under way is let finish: on a slow network a new one each
    // request would never be ready.
    if (!loadingMediation_) EnableMediationAds();
    return false;
}

void FullBanner::EnableMediationAds() {
    MediationPlatform* mediation = AdPlatforms::mediation();
    // One at a time: an ad loading, ready or on screen stays.
    if (!mediation || loadingMediation_ || showingMediation_ || (interstitialAd_ && interstitialAd_->isReady())) return;
    // Drops a used or failed ad and resets both flags before a new one takes its place.
    DestroyAdMediation();
    MediationInit::subscribeImpressionData();
    interstitialAd_ = mediation->createInterstitial(getMediationID());
    if (!interstitialAd_) return;
    // The listener goes on before the load starts, so that no answer is missed.
    listenTo(*interstitialAd_);
    LoadMediationAd();
}

void FullBanner::listenTo(MediationPlatform::Interstitial& ad) {
    const void* which = &ad;
    MediationPlatform::InterstitialListener listener;
    listener.loaded = answer<MediationPlatform::AdInfo>([which](FullBanner& banner, const MediationPlatform::AdInfo& info) {
        Logs::debug("Mediation interstitial loaded: " + info);
        // A late answer from a replaced ad must not clear the flag while its successor is still
        // loading.
        if (banner.interstitialAd_.get() == which) banner.loadingMediation_ = false;
    });
    listener.loadFailed = answer<std::string>([which](FullBanner& banner, const std::string& error) {
        Logs::debug("Mediation interstitial failed to load: " + error);
        // The failed ad stays held but is not ready, so the next isMediationReady() replaces it.
        // No retry starts here, which avoids a loop of failing loads.
        if (banner.interstitialAd_.get() == which) banner.loadingMediation_ = false;
    });
    listener.displayed = answer<MediationPlatform::AdInfo>([](FullBanner&, const MediationPlatform::AdInfo& info) {
        Logs::debug("Mediation interstitial displayed: " + info);
    });
    listener.displayFailed = answer<std::string, MediationPlatform::AdInfo>(
        [which](FullBanner& banner, const std::string& error, const MediationPlatform::AdInfo& info) {
            Logs::debug("Mediation interstitial failed to display: " + error + " " + info);
            // Without this the flag would stay set and EnableMediationAds() would refuse every new
            // ad.
            if (banner.interstitialAd_.get() == which) banner.showingMediation_ = false;
        });
    listener.clicked = answer<MediationPlatform::AdInfo>([](FullBanner&, const MediationPlatform::AdInfo& info) {
        Logs::debug("Mediation interstitial clicked: " + info);
    });
    listener.closed = answer<MediationPlatform::AdInfo>([which](FullBanner& banner, const MediationPlatform::AdInfo& info) {
        Logs::debug("Mediation interstitial closed: " + info);
        if (banner.interstitialAd_.get() == which) banner.showingMediation_ = false;
        // Turns back to the first source after a mediation ad, so that it can be preferred again
        // next time.
        banner.isAdsReady();
    });
    listener.infoChanged = answer<MediationPlatform::AdInfo>([](FullBanner&, const MediationPlatform::AdInfo& info) {
        Logs::debug("Mediation interstitial information changed: " + info);
    });
    ad.setListener(std::move(listener));
}

void FullBanner::LoadMediationAd() {
    if (!interstitialAd_) return;
    Logs::debug("Loading Ad: " + interstitialAd_->unit());
    // Raised before load(), so that an answer given at once is not overwritten.
    loadingMediation_ = true;
    interstitialAd_->load();
}

void FullBanner::ShowMediationAd() {
    if (!interstitialAd_) return;
    Logs::error("Showing Ad: " + interstitialAd_->unit());
    // Keeps EnableMediationAds() from destroying the ad while it is on screen, when isReady() may
    // already be false.
    showingMediation_ = true;
    interstitialAd_->show();
}

void FullBanner::DestroyAdMediation() {
    if (!interstitialAd_) return;
    Logs::debug("Destroying interstitial ad.");
    interstitialAd_->destroy();
    interstitialAd_.reset();
    // The flags belong to the ad just dropped. Its late answers no longer match the held pointer,
    // so they could not clear them.
    loadingMediation_ = false;
    showingMediation_ = false;
}
