#include "library/Scripts/Plugins/Bridges/WebBridge.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"

namespace {

void note(engine::LogLevel level, const std::string& text) { engine::log().write(level, text); }

}  // namespace

WebBridge::WebBridge(engine::Browser& browser) : browser_(browser) {}

bool WebBridge::isOpenable(const std::string& url) {
    constexpr std::size_t schemeSize = 8;  // "https://"
    if (url.size() <= schemeSize) return false;
    if (engine::asciiLower(url.substr(0, schemeSize)) != "https://") return false;
    // A host, and nothing in the address that a browser would strip or read
    // as another address.
    const char host = url[schemeSize];
    return host != '/' && host != '?' && host != '#' &&
           std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7f; });
}

void WebBridge::openUrl(const std::string& url) {
    if (!isOpenable(url)) {
        note(engine::LogLevel::Warning, "Not opening the address \"" + url + "\": the browser opens only https addresses");
        return;
    }
    if (!browser_.openTab(url)) tellOpenFailed(url);
}

void WebBridge::androidStartActivity(const AndroidIntent& intent) {
    note(engine::LogLevel::Warning, "No Android activity in the browser: " + intent.action);
}

bool WebBridge::androidLaunchIntentExists(const std::string& package) {
    note(engine::LogLevel::Warning, "No Android package manager in the browser: " + package);
    return false;
}

void WebBridge::iosShareSimpleText(const std::string&) { note(engine::LogLevel::Warning, "No iOS share sheet in the browser"); }

void WebBridge::iosShareTextWithImage(const std::string&, const std::string&) {
    note(engine::LogLevel::Warning, "No iOS share sheet in the browser");
}

void WebBridge::copyToClipboard(const std::string& text) { engine::ctx().clipboard().setText(text); }

bool WebBridge::shareText(const std::string& text) {
    if (browser_.share(text)) return true;
    note(engine::LogLevel::Info, "This browser has no share sheet: the text goes to the clipboard");
    return false;
}
