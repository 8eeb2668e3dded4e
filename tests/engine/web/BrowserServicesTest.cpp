/*
 * Runs the browser-backed services against a simulated page. Each test calls C++ code, and most
 * then read through EM_ASM what reached the JavaScript object septetPage. That object outlives a
 * single test, so the fixture resets it first and the recorded counts start from zero.
 */
#include "engine/web/BrowserServices.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/web/PageStandIns.h"
#include "engine/web/WebAudioDevice.h"
#include "engine/web/WebBrowser.h"
#include "engine/web/WebClipboard.h"
#include "engine/web/WebKeptFiles.h"
#include "engine/web/WebPreferenceStore.h"

namespace engine {
namespace {

namespace page = septet_test::page;

class BrowserServicesTest : public testing::Test {
protected:
    void SetUp() override { page::reset(); }
    ScopedContext scope;
};

TEST_F(BrowserServicesTest, InstallingPutsThePagesServicesInTheContext) {
    installBrowserServices();
    // The pointer form of dynamic_cast gives null for another type, so a wrong service fails the
    // check instead of throwing.
    EXPECT_NE(dynamic_cast<WebClipboard*>(&scope->clipboard()), nullptr);
    EXPECT_NE(dynamic_cast<WebAudioDevice*>(&scope->audio().device()), nullptr);
    EXPECT_NE(dynamic_cast<WebBrowser*>(scope->service<Browser>()), nullptr);
    EXPECT_NE(dynamic_cast<WebKeptFiles*>(scope->service<KeptFiles>()), nullptr);
    EXPECT_NE(dynamic_cast<WebPreferenceStore*>(browserPreferenceStore().get()), nullptr);
}

TEST_F(BrowserServicesTest, TabsOpenWithoutAWayBackToTheGame) {
    WebBrowser browser;
    EXPECT_TRUE(browser.openTab("https://example.org/a?b=c"));
    EXPECT_EQ(EM_ASM_INT(return septetPage.opened.length), 1);
    // A null opener leaves the new tab no window.opener through which to reach the game.
    EXPECT_EQ(EM_ASM_INT(var o = septetPage.opened[0];
                         return o[0] === "https://example.org/a?b=c" && o[1] === "_blank" && o[3].opener === null ? 1 : 0),
              1);
}

TEST_F(BrowserServicesTest, ATabTheBrowserBlocksIsReported) {
    WebBrowser browser;
    EM_ASM(septetPage.blocksTabs = true);
    EXPECT_FALSE(browser.openTab("https://example.org/"));
    EXPECT_EQ(EM_ASM_INT(return septetPage.opened.length), 0);
}

TEST_F(BrowserServicesTest, ShareUsesTheShareSheetWhereThereIsOne) {
    WebBrowser browser;
    EXPECT_TRUE(browser.share("12 words"));
    EXPECT_EQ(EM_ASM_INT(return septetPage.shared.length === 1 && septetPage.shared[0] === "12 words" ? 1 : 0), 1);
    EM_ASM(septetPage.canShare = false);
    EXPECT_FALSE(browser.share("13 words"));
    // Still 1: the refused "13 words" adds nothing to the entry from the first share.
    EXPECT_EQ(EM_ASM_INT(return septetPage.shared.length), 1);
}

TEST_F(BrowserServicesTest, TheClipboardGetsTheTextAndReadsBackWhatWasSet) {
    WebClipboard clipboard;
    EXPECT_EQ(clipboard.text(), "");
    clipboard.setText("Zoë 🦉");
    EXPECT_EQ(clipboard.text(), "Zoë 🦉");
    // The escapes check the conversion from UTF-8 to JavaScript's UTF-16: the owl, U+1F989, is
    // four bytes in C++ but the surrogate pair d83e dd89 here.
    EXPECT_EQ(EM_ASM_INT(return septetPage.copied.length === 1 && septetPage.copied[0] === "Zo\u00eb \ud83e\udd89" ? 1 : 0),
              1);
}

}  // namespace
}  // namespace engine
