#pragma once

#include <memory>

#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdsRuntime.h"

// Calls one handler of a simulated ad's listener with args on the service's
// thread. Once there, liveListener() gives the ad's listener as it is then
// (an empty one when the ad is destroyed by then) and pick takes the
// handler from it; an empty handler, or a service that is gone, calls
// nothing.
template <class LiveListener, class Pick, class... Args>
void emitAdEvent(const std::weak_ptr<SimulatedAdsRuntime>& runtime, LiveListener liveListener, Pick pick,
                 Args... args) {
    auto shared = runtime.lock();
    if (!shared) return;
    shared->later([liveListener, pick, args...] {
        if (auto handler = pick(liveListener())) handler(args...);
    });
}
