/*
 * Stands between the game and the host in tests: a call with something to send is appended to a
 * list, and a question is answered from fields the test sets. The test installs the bridge in the
 * current context, runs the game code, then reads the lists through the pointer it got back.
 */
#pragma once

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Context.h"
#include "library/Scripts/Plugins/PlatformBridge.h"

// Keeps every call that would leave the game, for the tests to read.
class RecordingPlatformBridge : public PlatformBridge {
public:
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void androidStartActivity(const AndroidIntent& intent) override { intents.push_back(intent); }
    bool androidLaunchIntentExists(const std::string& package) override {
        // Noted before the failure check, so a question that ends in the exception still shows in
        // asked.
        asked.push_back(package);
        if (packageManagerFails) throw std::runtime_error("package manager gone");
        // A package the test never put in installed counts as absent.
        return installed.count(package) != 0;
    }
    void iosShareSimpleText(const std::string& message) override { iosShared.push_back(message); }
    void iosShareTextWithImage(const std::string& imagePath, const std::string& message) override {
        iosSharedWithImage.emplace_back(imagePath, message);
    }
    void copyToClipboard(const std::string& text) override { copied.push_back(text); }
    bool prefersReducedMotion() const override { return reducedMotion; }

    std::vector<std::string> opened;
    std::vector<AndroidIntent> intents;
    std::vector<std::string> iosShared;
    std::vector<std::pair<std::string, std::string>> iosSharedWithImage;
    std::vector<std::string> copied;
    bool reducedMotion = false;  // what the host asks for
    std::vector<std::string> asked;
    std::set<std::string> installed;
    bool packageManagerFails = false;
};

// Needs a context in place. The caller and the context share one object, so fields set later still
// change the answers.
inline std::shared_ptr<RecordingPlatformBridge> installRecordingBridge() {
    auto bridge = std::make_shared<RecordingPlatformBridge>();
    engine::ctx().provide<PlatformBridge>(bridge);
    return bridge;
}
