#pragma once

#include <functional>
#include <memory>
#include <string>

#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsSettings.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsWorker.h"

namespace engine {
class MainThreadDispatcher;
}

// What one simulated ad service shares with the ads it makes: its
// settings, its own thread and the way home to the main thread. Made on
// the main thread of an installed context; the ads hold it weakly, so that
// an ad kept after its service is gone goes quiet.
class SimulatedAdsRuntime {
public:
    explicit SimulatedAdsRuntime(SimulatedAdsSettings settings);

    const SimulatedAdsSettings& settings() const { return settings_; }

    // Runs job on the service's thread once the delay has passed.
    void later(std::function<void()> job) { worker_.post(std::move(job)); }
    // Runs work on the main thread: now when called there, else at the
    // start of the next frame.
    void onMain(std::function<void()> work);
    // One line "[ads] text" in the engine's log, whatever the debug
    // switch; from the service's thread it is written on the main thread.
    void note(const std::string& text);

    void waitIdle() { worker_.waitIdle(); }
    // Ends the thread while its owner still exists: an answer running may
    // use it. Each service stops its runtime first as it goes.
    void stop() { worker_.stop(); }
    bool onServiceThread() const { return worker_.onWorkerThread(); }

private:
    const SimulatedAdsSettings settings_;
    std::shared_ptr<engine::MainThreadDispatcher> dispatcher_;
    // Last: its thread ends before the rest goes.
    SimulatedAdsWorker worker_;
};
