#pragma once

#include <limits>

#include "engine/core/Math.h"

namespace engine {

// One step of a critically damped approach from `current` towards
// `target`, settling in about smoothTime: the distance taken into account
// is clipped to maxSpeed x smoothTime, `velocity` carries the speed from
// one step to the next, and the result never passes the target. A step of
// no time stays where it is.
Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime);

inline constexpr float unlimitedSpeed = std::numeric_limits<float>::infinity();

}  // namespace engine
