#pragma once

#include <string>

#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

// The Android and iOS side of the bridge in a build without a native host:
// every call is written to the engine's log and nothing else happens. No
// app counts as installed.
class PlatformBridgeStandIn : public PlatformBridge {
public:
    void openUrl(const std::string& url) override;
    void androidStartActivity(const AndroidIntent& intent) override;
    bool androidLaunchIntentExists(const std::string& package) override;
    void iosShareSimpleText(const std::string& message) override;
    void iosShareTextWithImage(const std::string& imagePath, const std::string& message) override;
    void copyToClipboard(const std::string& text) override;
};
