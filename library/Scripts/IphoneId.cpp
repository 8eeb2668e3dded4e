/*
 * Swaps the app's own package identifier for its store number on the iOS paths.
 */
#include "library/Scripts/IphoneId.h"

#include "engine/core/Context.h"
#include "library/Scripts/Platform.h"

std::string IphoneId::getIphoneId(const std::string& pakage) {
    if (Platform::isIPhone() && pakage == engine::ctx().device().identifier) return gameIdStatic;
    return pakage;
}
