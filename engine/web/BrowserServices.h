#pragma once

#include <memory>

#include "engine/services/PreferenceStore.h"

namespace engine {

// The page's preference store: localStorage, written through.
std::unique_ptr<PreferenceStore> browserPreferenceStore();

// Puts the browser's services in the current context: the clipboard, the
// sound device, the browser that the platform bridge's web kind opens
// links and shares through, and the files kept across sessions. Called once the launcher has made the
// context, before the game first reaches the platform bridge (which picks
// its kind then).
void installBrowserServices();

}  // namespace engine
