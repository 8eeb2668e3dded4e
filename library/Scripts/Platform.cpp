/*
 * Sorts the engine's platform kinds into groups, reading the device again at each call. The groups
 * do not overlap: on a Mac isIPhone is true and isDesktop is false.
 */
#include "library/Scripts/Platform.h"

#include "engine/core/Context.h"

namespace {

engine::PlatformKind kind() { return engine::ctx().device().platform; }

}  // namespace

bool Platform::isAndroid() { return kind() == engine::PlatformKind::Android; }

bool Platform::isIPhone() {
    const engine::PlatformKind k = kind();
    return k == engine::PlatformKind::IOS || k == engine::PlatformKind::MacDesktop ||
           k == engine::PlatformKind::MacEditor;
}

bool Platform::isDesktop() {
    const engine::PlatformKind k = kind();
    return k == engine::PlatformKind::Desktop || k == engine::PlatformKind::Editor;
}
