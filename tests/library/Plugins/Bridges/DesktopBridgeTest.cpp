#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/core/Context.h"
#include "library/Scripts/Util.h"
#include "engine/services/TempFolder.h"
#include "support/MemoryLog.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for the desktop's opener: writes how many arguments it got
// and each of them, one a line, to a file.
class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        opener = folder / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (folder / "args.tmp").string()
                              << "\"\nmv \"" << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string()
                              << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        log = &septet_test::installMemoryLog(*scope);
    }

    // What the opener received, once it has run.
    std::string argumentsSeen() const {
        const fs::path file = folder / "args";
        for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    septet_test::TempFolder temp;
    const fs::path folder = temp.path();
    fs::path opener;
};

TEST_F(DesktopBridgeTest, AddressReachesTheOpenerAsOneArgumentUntouched) {
    DesktopBridge bridge(opener.string());
    const std::string url = "https://example.org/a b?q=1&r=$(touch pwned);`id` 'x' \"y\" | z";
    bridge.openUrl(url);
    EXPECT_EQ(argumentsSeen(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_EQ(log->entries().size(), 0u);
}

TEST_F(DesktopBridgeTest, MissingOpenerIsLoggedNotFatal) {
    DesktopBridge bridge((folder / "no-such-opener").string());
    bridge.openUrl("https://example.org");
    ASSERT_EQ(log->entries().size(), 1u);
    EXPECT_EQ(log->entries()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log->entries()[0].message.find("https://example.org"), std::string::npos);
    EXPECT_NE(log->entries()[0].message.find("no-such-opener"), std::string::npos);
}

TEST_F(DesktopBridgeTest, AddressThatLooksLikeAnOptionIsNotPassedOn) {
    DesktopBridge bridge(opener.string());
    for (const char* url : {"--help", "-x", ""}) bridge.openUrl(url);
    EXPECT_EQ(log->count("Not opening"), 3u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "args"));
}

TEST_F(DesktopBridgeTest, OnlyWebAndMailAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.org/page", true},
        {"HTTP://example.org", true},
        {"mailto:someone@example.org?subject=Hi", true},
        {"market://search?q=Septet Games", false},
        {"itms-apps://itunes.apple.com/app/id1", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https:example.org", false},
        {"https://", false},
        {"mailto:", false},
        {"example.org", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(DesktopBridge::isOpenable(url), openable) << url;
    DesktopBridge bridge(opener.string());
    bridge.openUrl("market://details?id=games.other");
    EXPECT_EQ(log->count("only https, http and mailto"), 1u);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "args"));
}

// The store links of a desktop reach the opener as the store's web pages.
TEST_F(DesktopBridgeTest, StoreLinksOpenTheStoresWebPages) {
    scope->provide<PlatformBridge>(std::make_shared<DesktopBridge>(opener.string()));
    scope->device().platform = engine::PlatformKind::Desktop;
    scope->device().identifier = "games.septet.words";
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { Util::goToRateThisApp(); }, "https://play.google.com/store/apps/details?id=games.septet.words"},
        {Util::goToMyAPPs, "https://play.google.com/store/search?q=Septet%20Games"},
        {[] { Util::goToRateApp("games.other app&x=1"); },
         "https://play.google.com/store/apps/details?id=games.other%20app%26x%3D1"},
    };
    for (const auto& [open, expected] : cases) {
        fs::remove(folder / "args");
        open();
        EXPECT_EQ(argumentsSeen(), "1\n" + expected + "\n");
    }
    EXPECT_EQ(log->entries().size(), 0u);
}

TEST_F(DesktopBridgeTest, DeviceCallsDoNothingHere) {
    DesktopBridge bridge(opener.string());
    EXPECT_FALSE(bridge.androidLaunchIntentExists("games.other"));
    bridge.androidStartActivity({PlatformBridge::AndroidIntent::ACTION_SEND, "text/plain", {}});
    bridge.iosShareSimpleText("hello");
    EXPECT_EQ(log->entries().size(), 3u);
    EXPECT_EQ(scope->clipboard().text(), "");
}

}  // namespace
