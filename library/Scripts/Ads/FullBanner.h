#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"

// Full-screen interstitial ads between screens, at a limited pace: the
// advertising service first, the mediation service when the first has no
// ad ready or fails to load one.
//
// One instance serves the whole run, on a root object of its own that is
// kept across screens: the first FullBanner created makes it, and later
// copies remove themselves. Everything here runs on the main thread; the
// services' answers are handed to it.
class FullBanner : public engine::Component {
public:
    // The smallest moment the clock can hold, 0001-01-01T00:00:00 UTC, in
    // Unix seconds: the first request of a run always passes.
    static constexpr std::int64_t dawnOfTime = -62135596800;
    inline static const std::string rootName = "FullBanner";

    // Shows an interstitial when the instance exists, the pause has run
    // out and an ad is ready; returns at once either way.
    static void showInterstitial();
    // True when now is strictly later than the next allowed moment.
    static bool HaPassatTemps();
    // The one instance; nullptr before the first FullBanner was created.
    static FullBanner* instance();
    static std::int64_t nextTimeAd();

    void showInterstitialSure();
    void AddTime(int seconds);
    // True when an ad of the advertising service can be shown; otherwise
    // starts loading one (unless a load is under way) and answers false.
    bool isAdsReady();
    void LoadInterstitialAd(const std::string& unit);
    void DestroyAd();
    // True when a mediation interstitial is ready; otherwise lets one that
    // is loading go on, or starts a new one, and answers false.
    bool isMediationReady();
    void EnableMediationAds();
    void LoadMediationAd();
    void ShowMediationAd();
    void DestroyAdMediation();
    std::string getMediationID() const;
    void LoadAds() { isAdsReady(); }

    bool isLoadingAds() const { return loadingAds_; }
    bool isLoadingMediation() const { return loadingMediation_; }

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    struct State;
    static State& state();
    std::string adsUnit() const;
    void onInterstitialLoaded(const std::shared_ptr<AdvertisingPlatform::Interstitial>& ad,
                              const std::optional<std::string>& error);
    void listenTo(AdvertisingPlatform::Interstitial& ad);
    void listenTo(MediationPlatform::Interstitial& ad);
    // Runs work on this component when a service answers, while it lives.
    template <class... Args, class Work>
    std::function<void(Args...)> answer(Work work);

    std::shared_ptr<AdvertisingPlatform::Interstitial> interstitial_;
    std::shared_ptr<MediationPlatform::Interstitial> interstitialAd_;
    bool loadingAds_ = false;
    bool loadingMediation_ = false;
    bool showingMediation_ = false;
};
