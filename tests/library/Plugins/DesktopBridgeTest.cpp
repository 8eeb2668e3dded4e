/*
 * Runs DesktopBridge against a small shell script that takes the place of the desktop's opener.
 * The script records its arguments in a file in a folder made for the test, and argumentsSeen
 * waits for that file, because the opener runs as a process of its own. Refusals and failures are
 * read from the in-memory log instead.
 */
#include "library/Scripts/Plugins/DesktopBridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/core/Context.h"
#include "support/MemoryLog.h"

namespace fs = std::filesystem;

namespace {

// A stand-in for the desktop's opener: writes how many arguments it got
// and each of them, one a line, to a file.
class DesktopBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep tests that run at the same time out of each
        // other's folders.
        folder = fs::temp_directory_path() /
                 ("septet-desktop-bridge-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        opener = folder / "opener";
        // The script writes to args.tmp and then renames it, so args appears only when complete
        // and the polling reader cannot catch half of it.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (folder / "args.tmp").string()
                              << "\"\nmv \"" << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string()
                              << "\"\n";
        // Without the execute permission the script could not be started.
        fs::permissions(opener, fs::perms::owner_all);
        log = &septet_test::installMemoryLog(*scope);
    }
    void TearDown() override { fs::remove_all(folder); }

    // What the opener received, once it has run.
    std::string argumentsSeen() const {
        const fs::path file = folder / "args";
        // Waits at most 500 times 10 ms, about five seconds; if the file never comes, the result
        // is an empty string and the comparison fails.
        for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    fs::path folder;
    fs::path opener;
};

TEST_F(DesktopBridgeTest, AddressReachesTheOpenerAsOneArgumentUntouched) {
    DesktopBridge bridge(opener.string());
    // Spaces, quotes, $( ), backticks, a semicolon and a pipe would split the address or run
    // commands if a shell read it. The leading "1" expected below is the argument count, so the
    // address arrived in one piece.
    const std::string url = "https://example.org/a b?q=1&r=$(touch pwned);`id` 'x' \"y\" | z";
    bridge.openUrl(url);
    EXPECT_EQ(argumentsSeen(), "1\n" + url + "\n");
    // The touch would have worked in the current folder, so that is looked at as well as the
    // test's own.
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
    // A file that should not appear cannot be waited for, so a wrongly started opener gets 100 ms
    // to show itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(fs::exists(folder / "args"));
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
