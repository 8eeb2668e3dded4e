#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

// The bridge of a scripted or screenshot run, and of the tests: it starts
// nothing outside the game and keeps every call that would have left it,
// in order, noting each address in the engine log. No app counts as
// installed unless listed in `installed`.
class RecordingPlatformBridge : public PlatformBridge {
public:
    void openUrl(const std::string& url) override;
    void androidStartActivity(const AndroidIntent& intent) override { intents.push_back(intent); }
    // Throws, as the Android call can, while packageManagerFails is set.
    bool androidLaunchIntentExists(const std::string& package) override;
    void iosShareSimpleText(const std::string& message) override { iosShared.push_back(message); }
    void iosShareTextWithImage(const std::string& imagePath, const std::string& message) override {
        iosSharedWithImage.emplace_back(imagePath, message);
    }
    void copyToClipboard(const std::string& text) override { copied.push_back(text); }
    bool prefersReducedMotion() const override { return reducedMotion; }
    bool prefersMoreContrast() const override { return moreContrast; }
    void showTheme(bool highContrast) override { themes.push_back(highContrast); }

    // The bridge installed in the engine context when it is a recording one.
    static RecordingPlatformBridge* installed();

    std::vector<std::string> opened;
    std::vector<AndroidIntent> intents;
    std::vector<std::string> iosShared;
    std::vector<std::pair<std::string, std::string>> iosSharedWithImage;
    std::vector<std::string> copied;
    bool reducedMotion = false;  // what the host asks for
    bool moreContrast = false;   // what the host asks for
    std::vector<bool> themes;    // each theme shown, true for high contrast
    std::vector<std::string> asked;
    std::set<std::string> installedApps;
    bool packageManagerFails = false;
};
