#pragma once

#include "engine/services/Worker.h"

// The simulated ad services' own thread: each answer runs there once its
// delay has passed, as a networked service answers later and elsewhere;
// a service that goes away drops the answers not yet given.
using SimulatedAdsWorker = engine::Worker;
