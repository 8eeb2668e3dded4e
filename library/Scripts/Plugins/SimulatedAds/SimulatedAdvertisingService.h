#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// An advertising service that behaves like a networked one, set by
// SEPTET_SIM_ADS: it starts, loads interstitials (fill=no: none available;
// fail=load: every load fails) and banners, all answered on its own
// thread after the delay. Its interstitials and banner are drawn by the
// game (SimulatedAdvertisingInterstitial, SimulatedBannerView). Each
// consent signal it receives is written to the log as "[ads] KEY=VALUE".
class SimulatedAdvertisingService : public AdvertisingPlatform {
public:
    explicit SimulatedAdvertisingService(SimulatedAdsSettings settings);
    ~SimulatedAdvertisingService() override { runtime_->stop(); }

    void setPartnerMetaData(Partner partner, const std::string& key, const MetaValue& value) override;
    void initialize(std::function<void()> done) override;
    void loadInterstitial(const std::string& unit, InterstitialLoaded done) override;
    std::shared_ptr<BannerView> createBanner(const std::string& unit, BannerPosition position) override;
    void waitIdle() override { runtime_->waitIdle(); }

    bool started() const;
    // The meta-data a partner's adapter holds for key, as logged; "" when
    // none was set.
    std::string metaData(Partner partner, const std::string& key) const;

private:
    mutable std::mutex mutex_;
    bool started_ = false;
    int interstitials_ = 0;
    std::map<std::pair<Partner, std::string>, std::string> metaData_;
    std::shared_ptr<SimulatedAdsRuntime> runtime_;
};
