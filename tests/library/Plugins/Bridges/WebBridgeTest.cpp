/*
 * Checks what the game does with links, sharing and device calls when it runs in a browser page. A
 * recording browser stands in for the real one in a scoped context, and the tests go mostly
 * through Util, whose calls reach the browser by way of the current PlatformBridge. Results are
 * then read from three places: the recorded tabs and texts, the in-memory log and the toast in the
 * engine world. The browser's two flags choose between success and failure, and must be set before
 * the call under test.
 */
#include "library/Scripts/Plugins/Bridges/WebBridge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/services/Resources.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
#include "library/Scripts/Util.h"
#include "support/MemoryLog.h"

namespace {

// A browser that keeps the tabs it was asked to open and the texts shared;
// with blocksTabs, as behind a pop-up blocker, it opens none.
class RecordingBrowser : public engine::Browser {
public:
    // The flag is tested before the push, so tabs holds just the addresses that opened and a
    // blocked one leaves no trace here.
    bool openTab(const std::string& url) override {
        if (blocksTabs) return false;
        tabs.push_back(url);
        return true;
    }
    bool share(const std::string& text) override {
        if (!hasShareSheet) return false;
        shared.push_back(text);
        return true;
    }
    std::string pageAddress() const override { return "https://play.example.org/septet/"; }
    std::vector<std::string> tabs;
    std::vector<std::string> shared;
    bool hasShareSheet = true;
    bool blocksTabs = false;
};

class WebBridgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        browser = std::make_shared<RecordingBrowser>();
        // No bridge is installed, only a browser, so PlatformBridge::current() has to choose the
        // web bridge by itself.
        scope->provide<engine::Browser>(browser);
        log = &septet_test::installMemoryLog(*scope);
    }
    engine::ScopedContext scope;
    std::shared_ptr<RecordingBrowser> browser;
    engine::MemoryLogSink* log = nullptr;
};

TEST_F(WebBridgeTest, APageGetsTheWebBridge) {
    EXPECT_NE(dynamic_cast<WebBridge*>(&PlatformBridge::current()), nullptr);
}

TEST_F(WebBridgeTest, OnlyHttpsAddressesOpenInATab) {
    const char* opened[] = {"https://example.org", "HTTPS://example.org/a?b=c#d", "https://x"};
    const char* refused[] = {
        "http://example.org",  "mailto:help@example.org", "market://details?id=x", "javascript:alert(1)",
        "https://",            "https:///path",           "https://exa mple.org",  "https://example.org/\n",
        "ftp://example.org",   "example.org",             "",
        "http://x/https://y",  "javascript:alert(1)//https://example.org",
    };
    for (const char* url : opened) Util::goToURL(url);
    for (const char* url : refused) Util::goToURL(url);
    EXPECT_EQ(browser->tabs, std::vector<std::string>(std::begin(opened), std::end(opened)));
    for (const char* url : refused)
        EXPECT_EQ(log->count("Not opening the address \"" + std::string(url) + "\": the browser opens only https"), 1u)
            << url;
}

TEST_F(WebBridgeTest, ATabTheBrowserBlockedIsToldInAToast) {
    // The real staged strings are loaded because the expected toast text is not defined in this
    // test.
    scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
    Idioma::saveIdioma("en");
    registerCanvasToastTemplate(engine::world());
    auto toastShown = [] {
        // Settling the dispatcher and running one frame gives a toast that is put off until then
        // the chance to appear; otherwise "<no toast>" could just mean too early.
        engine::ctx().dispatcher().settle();
        engine::world().tick(1.0f / 60);
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        return label ? label->getComponent<engine::Text>()->text() : std::string("<no toast>");
    };
    Util::goToURL("https://example.org/opens");
    EXPECT_EQ(toastShown(), "<no toast>");
    browser->blocksTabs = true;
    Util::goToURL("https://example.org/blocked");
    EXPECT_EQ(toastShown(), "Could not open the link");
    EXPECT_EQ(browser->tabs, std::vector<std::string>{"https://example.org/opens"});
}

TEST_F(WebBridgeTest, ShareGoesToTheShareSheetWithThePagesAddressAndNoToast) {
    // With the template registered, a missing toast means that none was asked for, not that none
    // could be made.
    registerCanvasToastTemplate(engine::world());
    Util::share("12 words");
    ASSERT_EQ(browser->shared.size(), 1u);
    EXPECT_EQ(browser->shared[0], "12 words https://play.example.org/septet/");
    EXPECT_EQ(scope->clipboard().text(), "");
    EXPECT_EQ(engine::world().findPath("CanvasToast/Toast/TextToast"), nullptr);
}

TEST_F(WebBridgeTest, WithoutAShareSheetTheTextIsCopiedAndThePlayerTold) {
    browser->hasShareSheet = false;
    // The table is tab-separated with a language per column, so "en" picks "Text copied" and "ca"
    // would pick "Text copiat".
    installStrings("tag\ten\tca\ncopied_to_clipboard\tText copied\tText copiat\n");
    Idioma::saveIdioma("en");
    registerCanvasToastTemplate(engine::world());
    Util::share("12 words");
    EXPECT_EQ(scope->clipboard().text(), "12 words https://play.example.org/septet/");
    EXPECT_EQ(log->count("no share sheet: the text goes to the clipboard"), 1u);
    // The label is looked up with no frame run in between, so this toast must exist by the time
    // share returns.
    engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "Text copied");
}

TEST_F(WebBridgeTest, DeviceCallsAreLoggedAndFindNothing) {
    PlatformBridge& bridge = PlatformBridge::current();
    bridge.androidStartActivity({PlatformBridge::AndroidIntent::ACTION_SEND, "text/plain", {}});
    EXPECT_FALSE(bridge.androidLaunchIntentExists("games.other"));
    bridge.iosShareSimpleText("hi");
    EXPECT_EQ(log->count("No Android activity in the browser"), 1u);
    EXPECT_EQ(log->count("No Android package manager in the browser: games.other"), 1u);
    EXPECT_EQ(log->count("No iOS share sheet in the browser"), 1u);
    EXPECT_TRUE(browser->tabs.empty());
    EXPECT_FALSE(bridge.opensStoresAndMail());
}

}  // namespace
