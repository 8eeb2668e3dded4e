/*
 * Passes each share request on unchanged to the platform bridge that is current at the time of the
 * call, keeping no state.
 */
#include "library/Scripts/Plugins/GeneralSharingiOSBridge.h"

#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

void GeneralSharingiOSBridge::ShareSimpleText(const std::string& message) {
    PlatformBridge::current().iosShareSimpleText(message);
}

void GeneralSharingiOSBridge::ShareTextWithImage(const std::string& imagePath, const std::string& message) {
    PlatformBridge::current().iosShareTextWithImage(imagePath, message);
}
