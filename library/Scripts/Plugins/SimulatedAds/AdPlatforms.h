#pragma once

#include <memory>
#include <string>

#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/ConsentPlatform.h"
#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"

namespace engine {
class Context;
}

// The ad services of a run and the switch that turns ads off. The app
// installs the services at start (the simulated ones on the desktop);
// tests install their own. Every getter returns nullptr while ads are off
// or when no such service was installed, and the ad components then do
// nothing.
//
// Ads are off for a run with --no-ads, and for good while the stored
// preference "ads_off" is 1.
class AdPlatforms {
public:
    inline static const std::string adsOffKey = "ads_off";

    static ConsentPlatform* consent();
    static AdvertisingPlatform* advertising();
    static MediationPlatform* mediation();

    static bool adsOn();
    // For the rest of the installed context's life.
    static void turnOffForRun();

    // Provides the three services to context and registers their settlers,
    // so that scripted runs wait for their threads. Any of them may be
    // null: that service is absent.
    static void install(engine::Context& context, std::shared_ptr<ConsentPlatform> consent,
                        std::shared_ptr<AdvertisingPlatform> advertising,
                        std::shared_ptr<MediationPlatform> mediation);
};
