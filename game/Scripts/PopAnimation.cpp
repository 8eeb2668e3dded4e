/*
 * Scales the object on x and y from the time elapsed since restart(), the delay included. Once
 * that time passes delay plus duration, updates do nothing, so the last one must leave the scale
 * at 1; the clamp in scaleAt() ensures it.
 */
#include "game/Scripts/PopAnimation.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/MotionSetting.h"

namespace {
// The share of the pop spent growing to the peak; the rest settles.
constexpr float growShare = 0.6f;
}  // namespace

void PopAnimation::restart() {
    if (MotionSetting::reduced()) {
        // Shown at its own size at once.
        elapsed_ = delay + duration;
        show(1.0f);
        return;
    }
    elapsed_ = 0.0f;
    // Without a delay scaleAt() decides, so a zero duration shows 1 at once; no update would
    // follow to correct it.
    show(delay > 0.0f ? from : scaleAt(0.0f));
}

float PopAnimation::scaleAt(float t) const {
    if (duration <= 0.0f) return 1.0f;
    const float share = std::clamp(t / duration, 0.0f, 1.0f);
    // With the defaults, 0.135 s is share 0.3, half the growth: 0.4 + 0.85 * 0.5 = 0.825.
    if (share < growShare) return from + (peak - from) * (share / growShare);
    return peak + (1.0f - peak) * ((share - growShare) / (1.0f - growShare));
}

void PopAnimation::onUpdate() {
    if (!running()) return;
    elapsed_ += engine::time().deltaTime();
    show(elapsed_ < delay ? from : scaleAt(elapsed_ - delay));
}

void PopAnimation::show(float scale) {
    engine::Vec3& s = gameObject().transform().localScale;
    s.x = scale;
    s.y = scale;
    engine::world().markChanged();
}
