/*
 * Answers start and load requests by queueing jobs on its runtime, which run on the service's
 * thread after the delay. The mutex guards the started flag, the interstitial count and the
 * partners' meta-data, as callers and answers may touch them from different threads. Ads and
 * banners are handed the runtime to hold weakly.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdvertisingService.h"

#include <utility>

#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdvertisingInterstitial.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedBannerView.h"

namespace {

// Gives the log and the stored meta-data the same text: a bool becomes "true" or "false", a string
// stays as it is.
std::string text(const AdvertisingPlatform::MetaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    return std::get<std::string>(value);
}

}  // namespace

SimulatedAdvertisingService::SimulatedAdvertisingService(SimulatedAdsSettings settings)
    : runtime_(std::make_shared<SimulatedAdsRuntime>(settings)) {}

void SimulatedAdvertisingService::setPartnerMetaData(Partner partner, const std::string& key, const MetaValue& value) {
    runtime_->note(key + "=" + text(value));
    std::lock_guard lock(mutex_);
    // A later value for the same partner and key replaces the earlier one.
    metaData_[{partner, key}] = text(value);
}

std::string SimulatedAdvertisingService::metaData(Partner partner, const std::string& key) const {
    std::lock_guard lock(mutex_);
    auto it = metaData_.find({partner, key});
    return it == metaData_.end() ? "" : it->second;
}

void SimulatedAdvertisingService::initialize(std::function<void()> done) {
    runtime_->note("advertising service starting");
    // The job uses this without owning it; the destructor stops the runtime before the members go.
    runtime_->later([this, done = std::move(done)] {
        {
            std::lock_guard lock(mutex_);
            // Set before done is called, so a handler that asks started() gets true. The lock ends
            // first because started() takes the same mutex.
            started_ = true;
        }
        runtime_->note("advertising service started");
        if (done) done();
    });
}

bool SimulatedAdvertisingService::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void SimulatedAdvertisingService::loadInterstitial(const std::string& unit, InterstitialLoaded done) {
    runtime_->note("load interstitial " + unit);
    int number;
    {
        std::lock_guard lock(mutex_);
        // Numbered on request, not on answer, so a failed load uses up a number too: if the first
        // load fails, the second makes interstitial #2.
        number = ++interstitials_;
    }
    runtime_->later([this, unit, number, done = std::move(done)] {
        const SimulatedAdsSettings& settings = runtime_->settings();
        std::optional<std::string> error;
        // A simulated failure comes before fill: with fail=load and fill=no the error is the
        // failed load, not the missing fill.
        if (settings.fail == SimulatedAdsSettings::Fail::Load)
            error = "the interstitial could not be loaded (simulated failure)";
        else if (!settings.fill)
            error = "no fill: no interstitial is available";
        if (error) {
            runtime_->note("interstitial failed to load: " + *error);
            if (done) done(nullptr, error);
            return;
        }
        auto ad = std::make_shared<SimulatedAdvertisingInterstitial>(runtime_, unit, number);
        runtime_->note("interstitial loaded: " + ad->responseInfo());
        if (done) done(ad, std::nullopt);
    });
}

std::shared_ptr<AdvertisingPlatform::BannerView> SimulatedAdvertisingService::createBanner(const std::string& unit,
                                                                                         BannerPosition position) {
    runtime_->note("create banner " + unit);
    // The view comes back at once and not loaded; its own load() asks for the ad.
    return std::make_shared<SimulatedBannerView>(runtime_, unit, position);
}
