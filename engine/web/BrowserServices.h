#pragma once

#include <memory>

#include "engine/services/PreferenceStore.h"

namespace engine {

// The browser's own services for the game in a page.
//
// The preference store the page keeps the player's progress in.
std::unique_ptr<PreferenceStore> browserPreferenceStore();
// Installs the page's services into the current context (after the
// launcher has set it up).
void installBrowserServices();

}  // namespace engine
