#pragma once

#include <string>

namespace engine {

enum class PlatformKind { Android, IOS, MacDesktop, MacEditor, Desktop, Editor };

// What the platform reports about the device and the installed app.
// Tests set it to take the Android and iOS paths.
struct DeviceInfo {
    PlatformKind platform = PlatformKind::Desktop;
    std::string identifier;     // the app's package name
    std::string productName;
    std::string version;
    std::string companyName;
    std::string installerName;  // package that installed the app; "" when unknown

    bool isEditor() const { return platform == PlatformKind::Editor || platform == PlatformKind::MacEditor; }
};

}  // namespace engine
