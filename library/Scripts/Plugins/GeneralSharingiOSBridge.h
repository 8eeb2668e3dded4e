#pragma once

#include <string>

// The iOS host's share sheet. The native functions _TAG_ShareSimpleText and
// _TAG_ShareTextWithImage belong to the host app; they are reached through
// the platform bridge.
class GeneralSharingiOSBridge {
public:
    static void ShareSimpleText(const std::string& message);
    static void ShareTextWithImage(const std::string& imagePath, const std::string& message);
};
