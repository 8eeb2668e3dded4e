/*
 * Adds up frame time and sets the scale from a sine wave, so the swelling starts at 1 on each
 * enabling.
 */
#include "game/Scripts/PulseAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/Object.h"

void PulseAnimation::onUpdate() {
    elapsed_ += engine::time().deltaTime();
    // A period of zero or less holds the scale at 1 instead of dividing by it.
    const float phase = period > 0.0f ? elapsed_ / period : 0.0f;
    const float scale = 1.0f + amplitude * std::sin(2.0f * std::numbers::pi_v<float> * phase);
    engine::Vec3& s = gameObject().transform().localScale;
    s.x = scale;
    s.y = scale;
    engine::world().markChanged();
}
