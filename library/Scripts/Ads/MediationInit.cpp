/*
 * Starts the mediation service at most once per run and holds back work that needs it. onCreate
 * asks for the start; the success answer sets the enabled flag on whichever thread it arrives, and
 * onStarted or onFailed then follows on the main thread. Work given to whenStarted waits in the
 * run's state rather than in a component, so it outlasts the screen that asked.
 */
#include "library/Scripts/Ads/MediationInit.h"

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "library/Scripts/Ads/OnMainThread.h"
#include "library/Scripts/Ads/RunState.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

struct MediationInit::State {
    // Shared with the success handler, which may outlive the run.
    std::shared_ptr<std::atomic<bool>> enabled = std::make_shared<std::atomic<bool>>(false);
    // Main thread only from here on.
    bool starting = false;
    bool impressionsSubscribed = false;
    std::vector<std::function<void()>> waiting;
};

bool MediationInit::isMediationEnable() { return runState<State>().enabled->load(); }

void MediationInit::onCreate() { startMediation(); }

void MediationInit::startMediation() {
    State& state = runState<State>();
    if (*state.enabled || state.starting) return;
    MediationPlatform* mediation = AdPlatforms::mediation();
    if (!mediation) return;
    Logs::debug("Mediation: checking the integration.");
    mediation->validateIntegration();
    Logs::debug("Mediation engine version: " + mediation->version());
    Logs::debug("Mediation: starting.");
    state.starting = true;
    auto succeeded = onMainThread<const std::string&>(&MediationInit::onStarted);
    mediation->start(
        AppParams::gameId,
        [enabled = state.enabled, succeeded](const std::string& configuration) {
            // The flag is set at once, while onStarted runs only at the start of the next frame;
            // in between, whenStarted already runs new work immediately.
            enabled->store(true);
            succeeded(configuration);
        },
        onMainThread<const std::string&>(&MediationInit::onFailed));
}

void MediationInit::onStarted(const std::string& configuration) {
    Logs::debug("Mediation started: " + configuration);
    State& state = runState<State>();
    state.starting = false;
    // Moving the list out and clearing the moved-from vector leaves the state empty before the
    // callbacks run, so none of them runs twice.
    auto waiting = std::move(state.waiting);
    state.waiting.clear();
    for (auto& then : waiting) then();
}

void MediationInit::onFailed(const std::string& error) {
    Logs::debug("Mediation failed to start: " + error);
    // The waiting list is kept: a later start that succeeds still runs it.
    runState<State>().starting = false;
}

void MediationInit::whenStarted(std::function<void()> then) {
    if (isMediationEnable())
        then();
    else
        runState<State>().waiting.push_back(std::move(then));
}

void MediationInit::subscribeImpressionData() {
    State& state = runState<State>();
    MediationPlatform* mediation = AdPlatforms::mediation();
    // Without a service the flag stays false, so a later call can still subscribe.
    if (state.impressionsSubscribed || !mediation) return;
    state.impressionsSubscribed = true;
    mediation->addImpressionHandler(
        onMainThread<const std::string&, const std::string&>([](const std::string& summary, const std::string& all) {
            Logs::debug("Impression data: " + summary);
            Logs::debug("Impression data, all fields: " + all);
        }));
}
