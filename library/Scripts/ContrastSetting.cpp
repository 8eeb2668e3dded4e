/*
 * Takes the theme from the stored choice or, without one, from the host, and hands it to both the
 * palette and the host.
 */
#include "library/Scripts/ContrastSetting.h"

#include "engine/core/Context.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

namespace {
constexpr int unset = -1;
}

bool ContrastSetting::high() {
    const int stored = engine::prefs().getInt(key, unset);
    // setHigh writes only 0 or 1, so -1 is free to mean that no choice is stored.
    if (stored == unset) return PlatformBridge::current().prefersMoreContrast();
    return stored != 0;
}

void ContrastSetting::setHigh(bool high) {
    engine::prefs().setInt(key, high ? 1 : 0);
    // Screens take their colours as they are built.
    engine::World& world = engine::world();
    // Before a first scene is open there is nothing to rebuild.
    if (!world.sceneName().empty()) world.loadScene(world.sceneName());
}

void ContrastSetting::apply() {
    const bool on = high();
    Palette::shown = on ? Palette::highContrast : Palette::standard;
    PlatformBridge::current().showTheme(on);
}
