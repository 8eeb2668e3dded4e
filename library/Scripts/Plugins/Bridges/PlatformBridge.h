#pragma once

#include <functional>
#include <map>
#include <string>

// The calls that leave the game for the host system: opening an address,
// the Android activity and package manager, the iOS host's share sheet and
// the clipboard. A device build implements them natively; tests install a
// recording stand-in with
//   engine::ctx().provide<PlatformBridge>(std::make_shared<Recording>());
// (the explicit type matters: services are kept by type).
class PlatformBridge {
public:
    // What an Android intent carries, as the activity receives it.
    struct AndroidIntent {
        inline static const std::string ACTION_SEND = "android.intent.action.SEND";
        inline static const std::string EXTRA_TEXT = "android.intent.extra.TEXT";

        std::string action;
        std::string type;
        std::map<std::string, std::string> extras;
    };

    virtual ~PlatformBridge() = default;

    // Hands the address to the app the system registered for it. A bridge
    // that learns it could not (no such app, or it failed) says so to the
    // handler set below, on the main thread.
    virtual void openUrl(const std::string& url) = 0;
    using OpenFailed = std::function<void(const std::string& url)>;
    void setOpenFailed(OpenFailed handler) { openFailed_ = std::move(handler); }
    // startActivity on the current activity.
    virtual void androidStartActivity(const AndroidIntent& intent) = 0;
    // getLaunchIntentForPackage through the activity's package manager:
    // whether an intent came back. Throws when the Android call fails.
    virtual bool androidLaunchIntentExists(const std::string& package) = 0;
    // The iOS host's native share functions.
    virtual void iosShareSimpleText(const std::string& message) = 0;
    virtual void iosShareTextWithImage(const std::string& imagePath, const std::string& message) = 0;
    virtual void copyToClipboard(const std::string& text) = 0;
    // The host's own share sheet where it has one outside the Android and
    // iOS calls (a browser's): true when the text went there. False, the
    // default, leaves the caller to copy it.
    virtual bool shareText(const std::string& text) { return false; }
    // The address a share text links to where the host is itself where
    // the game is played (a web page's own address); empty, the default,
    // links to the app's store listing.
    virtual std::string ownAddress() const { return {}; }
    // Whether the host opens store apps and mail (rating the app, the
    // publisher's other apps, a bug report by mail); a page does not.
    virtual bool opensStoresAndMail() const { return true; }
    // Whether the host asks for as little motion as possible (a browser's
    // prefers-reduced-motion); false, the default, where it has no such setting.
    virtual bool prefersReducedMotion() const { return false; }
    // Whether the host asks for more contrast (a browser's prefers-contrast:
    // more); false, the default, where it has no such setting.
    virtual bool prefersMoreContrast() const { return false; }
    // Tells the host which theme the game is drawn in, for what it draws
    // itself (a page's loading line); nothing by default.
    virtual void showTheme(bool highContrast) {}

    // The bridge installed in the engine context; when none is, installs
    // the one for the host: the web kind in a page (an engine::Browser is
    // installed), else by the device kind the desktop's, or a stand-in that
    // only logs on Android and iOS (this build has no native side).
    static PlatformBridge& current();

protected:
    const OpenFailed& openFailed() const { return openFailed_; }
    // Hands a failure to open the address to the handler, from the next
    // frame on the main thread.
    void tellOpenFailed(const std::string& url) const;

private:
    OpenFailed openFailed_;
};
