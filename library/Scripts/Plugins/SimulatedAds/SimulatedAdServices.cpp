/*
 * Reads the simulated ad settings once and gives the same values to the consent, advertising and
 * mediation services, so the three agree for the run. The services' runtimes take their dispatcher
 * from the installed context, so install has to come after the context is in place.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdServices.h"

#include <cstdlib>
#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdvertisingService.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedConsentService.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedMediationService.h"

void SimulatedAdServices::install(engine::Context& context) {
    // A setting that cannot be read is logged as a warning here, ahead of the line with the
    // settings in use.
    const SimulatedAdsSettings settings = SimulatedAdsSettings::fromEnvironment();
    // Only a run that set them says so: other runs' logs stay as they were.
    if (std::getenv(SimulatedAdsSettings::environmentVariable.c_str()))
        context.log().write(engine::LogLevel::Info, "[ads] simulated ad services: " + settings.describe());
    AdPlatforms::install(context, std::make_shared<SimulatedConsentService>(settings),
                         std::make_shared<SimulatedAdvertisingService>(settings),
                         std::make_shared<SimulatedMediationService>(settings));
}
