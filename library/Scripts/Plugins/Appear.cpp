#include "library/Scripts/Plugins/Appear.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace {

float dot(const engine::Vec3& a, const engine::Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// One step of a critically damped spring toward `target`, settling in about
// `smoothTime` without overshooting it.
engine::Vec3 smoothDamp(const engine::Vec3& current, const engine::Vec3& target, engine::Vec3& velocity,
                        float smoothTime, float dt) {
    const float omega = 2.0f / std::max(0.0001f, smoothTime);
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const engine::Vec3 change = current - target;
    const engine::Vec3 temp = (velocity + change * omega) * dt;
    velocity = (velocity - temp * omega) * decay;
    engine::Vec3 output = target + (change + temp) * decay;
    if (dot(target - current, output - target) > 0.0f) {
        output = target;
        velocity = {};
    }
    return output;
}

}  // namespace

void Appear::onCreate() { startPos = gameObject().transform().localPosition; }

void Appear::onEnable() {
    // A new entrance starts from rest, even when the last one was cut short.
    move = false;
    velocity = {};
    gameObject().transform().localPosition = startPos + distance;
    startRoutine(moveAfterDelay());
}

engine::Routine Appear::moveAfterDelay() {
    co_await engine::waitSeconds(delay);
    move = true;
}

void Appear::onFixedUpdate() {
    if (!move) return;
    engine::Vec3& position = gameObject().transform().localPosition;
    position = smoothDamp(position, startPos, velocity, smoothTime, engine::Time::fixedDeltaTime);
}
