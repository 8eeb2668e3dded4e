#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

// The bridge on a desktop system. Web and mail addresses go to the
// desktop's handler (xdg-open), started directly with the address as its
// only argument, so nothing in the address is ever read by a shell; any
// other address (a store app's, a file) is logged and not opened. The clipboard is the
// engine's. The Android and iOS calls do not exist here: they are logged
// and do nothing.
class DesktopBridge : public PlatformBridge {
public:
    // opener: the program that opens an address; looked up in PATH unless
    // it holds a slash.
    explicit DesktopBridge(std::string opener = "xdg-open");
    ~DesktopBridge() override;
    DesktopBridge(const DesktopBridge&) = delete;
    DesktopBridge& operator=(const DesktopBridge&) = delete;

    void openUrl(const std::string& url) override;
    // An https or http address with a host part, or a mailto address.
    static bool isOpenable(const std::string& url);
    void androidStartActivity(const AndroidIntent& intent) override;
    bool androidLaunchIntentExists(const std::string& package) override;
    void iosShareSimpleText(const std::string& message) override;
    void iosShareTextWithImage(const std::string& imagePath, const std::string& message) override;
    void copyToClipboard(const std::string& text) override;

private:
    // 0 once the opener runs, else the errno of the failed start.
    int startOpener(const std::string& url);
    // Collects the openers that have ended, without waiting for the others:
    // an opener may run as long as the program it starts.
    void reapFinished();

    std::string opener_;
    std::vector<pid_t> running_;
};
