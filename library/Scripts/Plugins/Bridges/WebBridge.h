#pragma once

#include <string>

#include "engine/services/Browser.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

// The bridge in a browser page. Links open in a new tab, https addresses
// only: any other (a store app's, mail, a page's own scripts) is logged
// and not opened. A tab the browser would not open (a pop-up blocker) is
// reported through the open-failed handler. Sharing goes to the browser's share sheet where it has
// one; without one the text is copied to the engine's clipboard, which the
// caller tells the player. The Android and iOS calls do not exist here:
// they are logged and do nothing.
class WebBridge : public PlatformBridge {
public:
    explicit WebBridge(engine::Browser& browser);

    // An https address with a host part.
    static bool isOpenable(const std::string& url);
    void openUrl(const std::string& url) override;
    void androidStartActivity(const AndroidIntent& intent) override;
    bool androidLaunchIntentExists(const std::string& package) override;
    void iosShareSimpleText(const std::string& message) override;
    void iosShareTextWithImage(const std::string& imagePath, const std::string& message) override;
    void copyToClipboard(const std::string& text) override;
    bool shareText(const std::string& text) override;
    std::string ownAddress() const override { return browser_.pageAddress(); }
    bool opensStoresAndMail() const override { return false; }
    bool prefersReducedMotion() const override { return browser_.prefersReducedMotion(); }
    bool prefersMoreContrast() const override { return browser_.prefersMoreContrast(); }
    void showTheme(bool highContrast) override { browser_.showTheme(highContrast); }

private:
    engine::Browser& browser_;
};
