/*
 * Answers each platform call with a single log line. An unopened address is not passed to the
 * failure handler, so the caller hears nothing of it.
 */
#include "library/Scripts/Plugins/Bridges/PlatformBridgeStandIn.h"

#include "engine/core/Context.h"

namespace {

void note(const std::string& call) {
    engine::log().write(engine::LogLevel::Info, "No native host for " + call);
}

}  // namespace

void PlatformBridgeStandIn::openUrl(const std::string& url) { note("openUrl(" + url + ")"); }

void PlatformBridgeStandIn::androidStartActivity(const AndroidIntent& intent) {
    note("startActivity(" + intent.action + ", " + intent.type + ")");
}

bool PlatformBridgeStandIn::androidLaunchIntentExists(const std::string& package) {
    note("getLaunchIntentForPackage(" + package + ")");
    return false;
}

// Only the call's name is logged, not the shared message; the image variant adds the path, and the
// clipboard call also leaves its text out.
void PlatformBridgeStandIn::iosShareSimpleText(const std::string& message) { note("_TAG_ShareSimpleText"); }

void PlatformBridgeStandIn::iosShareTextWithImage(const std::string& imagePath, const std::string& message) {
    note("_TAG_ShareTextWithImage(" + imagePath + ")");
}

void PlatformBridgeStandIn::copyToClipboard(const std::string& text) { note("copyToClipboard"); }
