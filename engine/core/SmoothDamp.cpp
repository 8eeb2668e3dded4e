/*
 * Eases a vector towards a target as a critically damped spring would, with a polynomial quotient
 * standing in for the exponential decay.
 */
#include "engine/core/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
}  // namespace

Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                float deltaTime) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    Vec3 change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float distance = std::sqrt(dot(change, change));
    if (distance > maxChange) change = change * (maxChange / distance);
    // The target as seen from the clipped distance.
    const Vec3 near = current - change;

    const Vec3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    Vec3 next = near + (change + temp) * decay;
    // Positive once next lies past the target as seen from current; clearing the velocity then
    // lets the following step start from rest.
    if (dot(target - current, next - target) > 0.0f) {
        next = target;
        velocity = {};
    }
    return next;
}

}  // namespace engine
