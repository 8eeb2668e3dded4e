#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// A mediation service that behaves like a networked one, set by
// SEPTET_SIM_ADS: it starts (failing only without an app key), and makes
// interstitials and rewarded videos (SimulatedMediationAd) that load and
// show as fill and fail say, all answered on its own thread after the
// delay. A rewarded video reports AppParams::rewardedCoins coins. The
// consent it receives is written to the log as
// "[ads] mediation consent=VALUE".
class SimulatedMediationService : public MediationPlatform {
public:
    explicit SimulatedMediationService(SimulatedAdsSettings settings);
    ~SimulatedMediationService() override { runtime_->stop(); }

    void setConsent(bool consent) override;
    void validateIntegration() override;
    std::string version() const override;
    void start(const std::string& appKey, std::function<void(const std::string& configuration)> onSuccess,
               std::function<void(const std::string& error)> onFailure) override;
    void addImpressionHandler(ImpressionHandler handler) override;
    std::shared_ptr<Interstitial> createInterstitial(const std::string& unit) override;
    std::shared_ptr<Rewarded> createRewarded(const std::string& unit) override;
    void waitIdle() override { runtime_->waitIdle(); }

    // What setConsent last received; false before.
    bool consent() const;
    bool started() const;

private:
    struct Impressions {
        std::mutex mutex;
        std::vector<ImpressionHandler> handlers;
    };

    std::function<void(const std::string&, const std::string&)> impressionCall() const;

    mutable std::mutex mutex_;
    bool consent_ = false;
    bool started_ = false;
    std::shared_ptr<Impressions> impressions_ = std::make_shared<Impressions>();
    std::shared_ptr<SimulatedAdsRuntime> runtime_;
};
