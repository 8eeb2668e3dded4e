/*
 * Answers mediation calls through one runtime and creates ads that share it. Each ad gets the
 * runtime as a weak pointer and an impression function that holds the handler list weakly, so an
 * ad may outlive the service without keeping either alive. One mutex guards the consent and
 * started flags; the handler list carries its own, so impressions can be delivered without
 * touching the service object.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedMediationService.h"

#include <utility>

#include "library/Scripts/AppParams.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedMediationAd.h"

SimulatedMediationService::SimulatedMediationService(SimulatedAdsSettings settings)
    : runtime_(std::make_shared<SimulatedAdsRuntime>(settings)) {}

void SimulatedMediationService::setConsent(bool consent) {
    runtime_->note(std::string("mediation consent=") + (consent ? "true" : "false"));
    std::lock_guard lock(mutex_);
    consent_ = consent;
}

bool SimulatedMediationService::consent() const {
    std::lock_guard lock(mutex_);
    return consent_;
}

void SimulatedMediationService::validateIntegration() {
    runtime_->note("mediation integration checked: the simulated service needs no adapters");
}

std::string SimulatedMediationService::version() const { return "simulated 1.0"; }

void SimulatedMediationService::start(const std::string& appKey,
                                      std::function<void(const std::string& configuration)> onSuccess,
                                      std::function<void(const std::string& error)> onFailure) {
    runtime_->note("mediation start with app key \"" + appKey + "\"");
    // The job holds a bare this, so it relies on the destructor stopping the runtime before the
    // members are destroyed. The key and both callbacks belong to the job.
    runtime_->later([this, appKey, onSuccess = std::move(onSuccess), onFailure = std::move(onFailure)] {
        if (appKey.empty()) {
            runtime_->note("mediation start failed: no app key");
            if (onFailure) onFailure("the mediation service needs an app key");
            return;
        }
        {
            std::lock_guard lock(mutex_);
            // Set before onSuccess and in its own scope, so a callback that asks started() gets
            // true and finds the mutex free.
            started_ = true;
        }
        runtime_->note("mediation started");
        if (onSuccess) onSuccess("simulated configuration for app key " + appKey);
    });
}

bool SimulatedMediationService::started() const {
    std::lock_guard lock(mutex_);
    return started_;
}

void SimulatedMediationService::addImpressionHandler(ImpressionHandler handler) {
    std::lock_guard lock(impressions_->mutex);
    impressions_->handlers.push_back(std::move(handler));
}

std::function<void(const std::string&, const std::string&)> SimulatedMediationService::impressionCall() const {
    return [weak = std::weak_ptr<Impressions>(impressions_)](const std::string& summary, const std::string& allData) {
        auto impressions = weak.lock();
        if (!impressions) return;
        std::vector<ImpressionHandler> handlers;
        {
            std::lock_guard lock(impressions->mutex);
            // The handlers run from a copy without the lock, so one may add another without
            // deadlock. If A and B are registered and A adds C, this impression reaches A and B,
            // and C waits for the next.
            handlers = impressions->handlers;
        }
        for (const auto& handler : handlers)
            if (handler) handler(summary, allData);
    };
}

std::shared_ptr<MediationPlatform::Interstitial> SimulatedMediationService::createInterstitial(const std::string& unit) {
    runtime_->note("mediation interstitial created for \"" + unit + "\"");
    // The reward amount of 0 goes unread, as the ad uses it only when it is a rewarded one.
    return std::make_shared<SimulatedMediationInterstitial>(runtime_, unit, 0, impressionCall());
}

std::shared_ptr<MediationPlatform::Rewarded> SimulatedMediationService::createRewarded(const std::string& unit) {
    runtime_->note("mediation rewarded video created for \"" + unit + "\"");
    return std::make_shared<SimulatedMediationRewarded>(runtime_, unit, AppParams::rewardedCoins, impressionCall());
}
