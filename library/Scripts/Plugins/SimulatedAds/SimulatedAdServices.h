#pragma once

namespace engine {
class Context;
}

// The simulated consent, advertising and mediation services, installed
// as the run's ad services (see AdPlatforms), each on a thread of its own
// and settled by scripted runs. Their behaviour comes from SEPTET_SIM_ADS
// (SimulatedAdsSettings); when it is set, the settings in use are written
// to the log.
class SimulatedAdServices {
public:
    // context must be the installed one.
    static void install(engine::Context& context);
};
