#pragma once

#include <functional>

#include "engine/core/Component.h"

// Starts the mediation service when it is created, and tells the
// rewarded videos when the start has succeeded.
class MediationInit : public engine::Component {
public:
    // True once the service has reported a successful start in this run.
    // Any thread.
    static bool isMediationEnable();
    // Starts the service unless it has started, or a start is under way:
    // a failed start may be tried again by the next component.
    static void startMediation();
    // Main thread. Runs then on the main thread when the start succeeds,
    // or at once when it has already.
    static void whenStarted(std::function<void()> then);
    // Main thread. Logs every impression of the mediation service, however
    // many ads ask for it.
    static void subscribeImpressionData();

protected:
    void onCreate() override;

private:
    struct State;
    static void onStarted(const std::string& configuration);
    static void onFailed(const std::string& error);
};
