/*
 * Keeps calls in lists that a test can read afterwards, and answers package questions from values
 * the test sets.
 */
#include "library/Scripts/Plugins/Bridges/RecordingPlatformBridge.h"

#include <stdexcept>

#include "engine/core/Context.h"

void RecordingPlatformBridge::openUrl(const std::string& url) {
    engine::log().write(engine::LogLevel::Info, "Not opening \"" + url + "\": this run starts no outside program");
    opened.push_back(url);
}

bool RecordingPlatformBridge::androidLaunchIntentExists(const std::string& package) {
    // Recorded before the throw, so a failing question is listed too.
    asked.push_back(package);
    if (packageManagerFails) throw std::runtime_error("package manager gone");
    return installedApps.count(package) != 0;
}

RecordingPlatformBridge* RecordingPlatformBridge::installed() {
    // Null when no bridge or another kind is installed; unlike current(), this installs none.
    return dynamic_cast<RecordingPlatformBridge*>(engine::ctx().service<PlatformBridge>());
}
