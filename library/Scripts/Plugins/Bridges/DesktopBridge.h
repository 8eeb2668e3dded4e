#pragma once

#include <sys/types.h>

#include <memory>
#include <string>

#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"

// The bridge on a desktop system. Web and mail addresses go to the
// desktop's handler (xdg-open), started directly with the address as its
// only argument, so nothing in the address is ever read by a shell; any
// other address (a store app's, a file) is logged and not opened. An
// address not opened, an opener that cannot start and one that ends with
// an error (exits non-zero or is killed) go to the failure handler: a
// thread waits for each opener and hands its end to the main-thread
// dispatcher, whose settling waits for the openers still running. The
// clipboard is the engine's. The Android and iOS calls do not exist here: they are logged
// and do nothing.
class DesktopBridge : public PlatformBridge {
public:
    // opener: the program that opens an address; looked up in PATH unless
    // it holds a slash.
    explicit DesktopBridge(std::string opener = "xdg-open");
    // The threads that wait for openers outlive it.
    ~DesktopBridge() override = default;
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

    // How long settling waits for the openers still running: an opener may
    // run as long as the program it starts.
    static constexpr int settleSeconds = 10;

private:
    struct Openers;

    // 0 once the opener runs, else the errno of the failed start.
    int startOpener(const std::string& url, pid_t& pid);
    // Waits on a thread of its own for the opener to end.
    void watch(pid_t pid, const std::string& url);

    std::string opener_;
    // Shared with the threads that wait for the openers.
    std::shared_ptr<Openers> openers_;
};
