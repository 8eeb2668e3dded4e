/*
 * Installs a recording bridge as the current context's PlatformBridge and returns it, so a test
 * can read what reached it.
 */
#pragma once

#include <memory>

#include "engine/core/Context.h"
#include "library/Scripts/Plugins/Bridges/RecordingPlatformBridge.h"

inline std::shared_ptr<RecordingPlatformBridge> installRecordingBridge() {
    auto bridge = std::make_shared<RecordingPlatformBridge>();
    engine::ctx().provide<PlatformBridge>(bridge);
    return bridge;
}
