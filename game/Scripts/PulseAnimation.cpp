/*
 * Sets the scale from a sine of the time since the component was enabled, or holds it at 1 under
 * reduced motion, marking the world changed only when the scale really differs.
 */
#include "game/Scripts/PulseAnimation.h"

#include <cmath>
#include <numbers>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/MotionSetting.h"

void PulseAnimation::onUpdate() {
    engine::Vec3& s = gameObject().transform().localScale;
    if (MotionSetting::reduced()) {
        // Still, at its own size.
        if (s.x != 1.0f || s.y != 1.0f) {
            s.x = s.y = 1.0f;
            engine::world().markChanged();
        }
        return;
    }
    elapsed_ += engine::time().deltaTime();
    // A period of 0 keeps the scale at 1. With the defaults, 0.125 s is phase 0.25, the peak of
    // 1.12.
    const float phase = period > 0.0f ? elapsed_ / period : 0.0f;
    const float scale = 1.0f + amplitude * std::sin(2.0f * std::numbers::pi_v<float> * phase);
    s.x = scale;
    s.y = scale;
    engine::world().markChanged();
}
