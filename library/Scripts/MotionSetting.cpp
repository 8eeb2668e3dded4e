/*
 * Answers from the stored choice, or from the platform bridge while nothing is stored.
 */
#include "library/Scripts/MotionSetting.h"

#include "engine/core/Context.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

namespace {
// setReduced writes only 0 or 1, so -1 is free to mark a missing choice.
constexpr int unset = -1;
}

bool MotionSetting::reduced() {
    const int stored = engine::prefs().getInt(key, unset);
    if (stored == unset) return PlatformBridge::current().prefersReducedMotion();
    return stored != 0;
}

void MotionSetting::setReduced(bool reduced) { engine::prefs().setInt(key, reduced ? 1 : 0); }
