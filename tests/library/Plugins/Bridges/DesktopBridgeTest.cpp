/*
 * Checks that DesktopBridge hands an address to an external program unchanged, refuses anything
 * but web and mail addresses, and reports a link that did not open. The programs are small shell
 * scripts in a temporary folder, and each leaves a file or an exit status to inspect.
 * DesktopBridgeTest gives the bridge the path of its script, while OpenerFailureTest lets it find
 * xdg-open through PATH and follows a failure up to the toast.
 */
#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <cstdlib>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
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
        // The script writes args.tmp and then renames it, so a test waiting for args cannot read a
        // half-written file.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (folder / "args.tmp").string()
                              << "\"\nmv \"" << (folder / "args.tmp").string() << "\" \"" << (folder / "args").string()
                              << "\"\n";
        fs::permissions(opener, fs::perms::owner_all);
        log = &septet_test::installMemoryLog(*scope);
    }

    // What the opener received, once it has run.
    std::string argumentsSeen() const {
        const fs::path file = folder / "args";
        // The opener runs as a separate process, so its file is polled for up to 500 times 10 ms,
        // about 5 s. If it never appears the result is an empty string.
        for (int i = 0; i < 500 && !fs::exists(file); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    septet_test::TempFolder temp;
    // Initialised from temp, which therefore has to stay declared above it.
    const fs::path folder = temp.path();
    fs::path opener;
};

TEST_F(DesktopBridgeTest, AddressReachesTheOpenerAsOneArgumentUntouched) {
    DesktopBridge bridge(opener.string());
    // A shell would split this address at its blanks and act on the $(...), the backquotes and the
    // |. The 1 expected below is the argument count, so the whole string must have come as one.
    const std::string url = "https://example.org/a b?q=1&r=$(touch pwned);`id` 'x' \"y\" | z";
    bridge.openUrl(url);
    EXPECT_EQ(argumentsSeen(), "1\n" + url + "\n");
    // A command run from the address could leave its file in the working directory or beside the
    // opener, so both places are checked.
    EXPECT_FALSE(fs::exists("pwned"));
    EXPECT_FALSE(fs::exists(folder / "pwned"));
    EXPECT_EQ(log->entries().size(), 0u);
}

TEST_F(DesktopBridgeTest, MissingOpenerIsLoggedNotFatal) {
    DesktopBridge bridge((folder / "no-such-opener").string());
    bridge.openUrl("https://example.org");
    // Read straight after openUrl(), so a program that cannot be started has to be logged before
    // the call returns.
    ASSERT_EQ(log->entries().size(), 1u);
    EXPECT_EQ(log->entries()[0].level, engine::LogLevel::Warning);
    EXPECT_NE(log->entries()[0].message.find("https://example.org"), std::string::npos);
    EXPECT_NE(log->entries()[0].message.find("no-such-opener"), std::string::npos);
}

TEST_F(DesktopBridgeTest, AddressThatLooksLikeAnOptionIsNotPassedOn) {
    DesktopBridge bridge(opener.string());
    for (const char* url : {"--help", "-x", ""}) bridge.openUrl(url);
    EXPECT_EQ(log->count("Not opening"), 3u);
    // There is no event to wait for when nothing should happen, so an opener started by mistake
    // gets 100 ms to leave its file.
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
    // Names are percent-encoded for the query: in the last case the blank becomes %20, & becomes
    // %26 and = becomes %3D, so the id cannot start a second parameter.
    const std::pair<void (*)(), std::string> cases[] = {
        {[] { Util::goToRateThisApp(); }, "https://play.google.com/store/apps/details?id=games.septet.words"},
        {Util::goToMyAPPs, "https://play.google.com/store/search?q=Septet%20Games"},
        {[] { Util::goToRateApp("games.other app&x=1"); },
         "https://play.google.com/store/apps/details?id=games.other%20app%26x%3D1"},
    };
    for (const auto& [open, expected] : cases) {
        // Without this, argumentsSeen() would return at once with what the previous link left
        // behind.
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
    // One entry for each of the three calls; the empty clipboard shows that the shared text was
    // not copied there instead.
    EXPECT_EQ(log->entries().size(), 3u);
    EXPECT_EQ(scope->clipboard().text(), "");
}

// Rate, Report a bug and More apps on a desktop whose xdg-open, found in
// PATH, fails, is missing, is killed or succeeds: the player is told in a
// toast whenever the link did not open, once the opener has ended.
class OpenerFailureTest : public DesktopBridgeTest {
protected:
    void SetUp() override {
        DesktopBridgeTest::SetUp();
        // PATH belongs to the whole process, so its value is kept for TearDown() to put back for
        // later tests.
        if (const char* path = std::getenv("PATH")) oldPath = path;
        // This folder becomes all of PATH, so an xdg-open installed on the machine cannot be found
        // and the scripts have to manage with what the shell has built in.
        fs::create_directory(bin);
        ::setenv("PATH", bin.string().c_str(), 1);
        scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        Idioma::saveIdioma("en");
        registerCanvasToastTemplate(engine::world());
        scope->device().platform = engine::PlatformKind::Desktop;
        // Built without a path, unlike the bridges above, so that it looks for xdg-open by name.
        scope->provide<PlatformBridge>(std::make_shared<DesktopBridge>());
    }
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }

    // xdg-open as a script running body; none when body is empty.
    void installOpener(const std::string& body) {
        // Removing the old script first also serves the case with an empty body, which needs no
        // opener to be there at all.
        fs::remove(bin / "xdg-open");
        if (body.empty()) return;
        std::ofstream(bin / "xdg-open") << "#!/bin/sh\n" << body << "\n";
        fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    }
    static std::string toastShown() {
        // Settling comes before the tick and the look-up so that the end of the opener has been
        // dealt with by then. A missing label gives a fixed text that a case can expect like any
        // other.
        engine::ctx().dispatcher().settle();
        engine::world().tick(1.0f / 60);
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }
    static void closeToasts() {
        for (engine::Object* toast : engine::world().findWithTag(Util::toastTag)) engine::world().destroy(*toast);
        // Carries out the destruction now, so a toast of this round cannot be taken for one of the
        // next.
        engine::world().applyPendingChanges();
    }

    const fs::path bin = folder / "bin";
    std::string oldPath;
};

TEST_F(OpenerFailureTest, ALinkThatDidNotOpenIsToldInAToast) {
    struct Case {
        const char* name;
        std::string opener;
        const char* toast;
        const char* logged;
    };
    // The logged status and signal come from the scripts themselves: exit 4 sets the status, and
    // kill -9 is aimed at the shell's own process id, $$. A null in the last field means that no
    // failure may be logged.
    const Case cases[] = {
        {"exits 4", "exit 4", "Could not open the link", "xdg-open: it exited with status 4"},
        {"missing", "", "Could not open the link", "xdg-open: No such file or directory"},
        {"killed", "kill -9 $$", "Could not open the link", "xdg-open: it was ended by signal 9"},
        {"opens", "exit 0", "<no toast>", nullptr},
    };
    const std::pair<const char*, void (*)()> actions[] = {
        {"Rate", [] { Util::goToRateThisApp(); }},
        {"Report a bug", [] { Util::SendEmail(); }},
        {"More apps", Util::goToMyAPPs},
    };
    for (const Case& c : cases) {
        installOpener(c.opener);
        for (const auto& [action, run] : actions) {
            SCOPED_TRACE(std::string(c.name) + ", " + action);
            // Every action runs against every opener, 12 rounds in all, and clearing the log makes
            // the counts below belong to one round.
            log->clear();
            run();
            EXPECT_EQ(toastShown(), c.toast);
            EXPECT_EQ(log->count("Cannot open"), c.logged ? 1u : 0u);
            if (c.logged) {
                EXPECT_EQ(log->count(c.logged), 1u);
            }
            closeToasts();
        }
    }
}

}  // namespace
