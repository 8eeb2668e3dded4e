#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// One loaded interstitial of the simulated advertising service: shown once
// as the card "AdInterstitial", its events called on the service's thread.
// With fail=show every show fails.
class SimulatedAdvertisingInterstitial : public AdvertisingPlatform::Interstitial,
                                         public std::enable_shared_from_this<SimulatedAdvertisingInterstitial> {
public:
    SimulatedAdvertisingInterstitial(std::weak_ptr<SimulatedAdsRuntime> runtime, std::string unit, int number);

    void setListener(AdvertisingPlatform::InterstitialListener listener) override;
    bool canShow() const override;
    void show() override;
    void destroy() override;
    std::string responseInfo() const override;

private:
    enum class State { Ready, Shown, Destroyed };
    using Listener = AdvertisingPlatform::InterstitialListener;

    // Calls the listener's handler (picked under the lock) on the service's
    // thread, unless the ad is destroyed by then.
    template <class Pick, class... Args>
    void emit(Pick pick, Args... args);
    // The listener, or an empty one once the ad is destroyed; any thread.
    Listener liveListener() const;
    void failToShow(const std::string& error);
    void note(const std::string& text) const;

    const std::weak_ptr<SimulatedAdsRuntime> runtime_;
    const std::string unit_;
    const int number_;
    mutable std::mutex mutex_;
    Listener listener_;
    State state_ = State::Ready;
};
