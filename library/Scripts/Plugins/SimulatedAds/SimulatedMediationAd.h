#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <type_traits>

#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// One ad unit's ad at the simulated mediation service, an interstitial or
// a rewarded video: loads on the service's thread (fill=no or fail=load:
// it fails; a load while one runs gets the one answer), is ready until
// shown, and is drawn as the card "AdInterstitial" or "AdRewarded"
// (fail=show: every show fails). A rewarded video pays when it has played
// to its end; one closed early pays nothing. Every event is called on the
// service's thread.
template <class Base, class Listener>
class SimulatedMediationAd : public Base, public std::enable_shared_from_this<SimulatedMediationAd<Base, Listener>> {
public:
    // Called on the service's thread for each impression.
    using Impression = std::function<void(const std::string& summary, const std::string& allData)>;

    SimulatedMediationAd(std::weak_ptr<SimulatedAdsRuntime> runtime, std::string unit, int rewardAmount,
                         Impression impression);

    void setListener(Listener listener) override;
    void load() override;
    bool isReady() const override;
    void show() override;
    void destroy() override;
    const std::string& unit() const override { return unit_; }

private:
    enum class State { Idle, Loading, Ready, Showing, Destroyed };
    static constexpr bool rewarded = std::is_same_v<Listener, MediationPlatform::RewardedListener>;

    template <class Pick, class... Args>
    void emit(Pick pick, Args... args);
    // The listener, or an empty one once the ad is destroyed; any thread.
    Listener liveListener() const;
    void answerLoad();
    void failToShow(const std::string& error);
    void closeCard(bool earned);
    std::string info() const;
    void note(const std::string& text) const;

    const std::weak_ptr<SimulatedAdsRuntime> runtime_;
    const std::string unit_;
    const int rewardAmount_;
    const Impression impression_;
    mutable std::mutex mutex_;
    Listener listener_;
    State state_ = State::Idle;
    int shows_ = 0;
};

using SimulatedMediationInterstitial =
    SimulatedMediationAd<MediationPlatform::Interstitial, MediationPlatform::InterstitialListener>;
using SimulatedMediationRewarded = SimulatedMediationAd<MediationPlatform::Rewarded, MediationPlatform::RewardedListener>;
