#pragma once

#include <string>

#include "library/Scripts/BuildSettings.h"

// The app's numeric identifier at the iOS app store, for store links.
class IphoneId {
public:
    inline static const std::string gameIdStatic = BuildSettings::iosStoreId;

    // gameIdStatic when running on iOS and pakage is this app's own
    // identifier; otherwise pakage unchanged.
    static std::string getIphoneId(const std::string& pakage);
};
