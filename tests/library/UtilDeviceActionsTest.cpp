/*
 * Checks what the game asks of the device it runs on: report mails, store pages, sharing,
 * installed apps, the screen's sleep setting and web pages. The fixture fills in the app's
 * identity and puts a recording bridge between Util and the platform. A test picks a platform,
 * calls Util, and then reads which address, intent or text reached the bridge. The last test goes
 * without the fixture to see which bridge a context chooses by itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/BuildSettings.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Bridges/DesktopBridge.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridgeStandIn.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
#include "library/Scripts/Util.h"
#include "support/MemoryLog.h"

namespace {

using engine::PlatformKind;

const std::string appId = "games.septet.words";
// Built from appId, which must stay above: within one source file such constants are initialized
// from top to bottom.
const std::string androidLink = "https://play.google.com/store/apps/details?id=" + appId;
const std::string iosLink = "https://apps.apple.com/app/id1000000007";

// Turns "%41" into "A", one byte at a time, so a letter of several UTF-8 bytes comes back whole. A
// percent sign without two characters after it is copied as it is, and a plus stays a plus. Two
// characters that are no hex number make std::stoi throw.
std::string percentDecoded(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            // Skips the two digits; the loop's own step passes the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The rest after the last line break counts as a line too: "a\r\nb" gives two lines, "a\r\n" gives
// "a" and an empty one, and an empty text gives one empty line.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

class UtilDeviceActionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DeviceInfo& device = scope->device();
        device.identifier = appId;
        device.productName = "Septet";
        device.version = "0.1.0";
        bridge = installRecordingBridge();
    }
    void onPlatform(PlatformKind kind, const std::string& installer = "") {
        scope->device().platform = kind;
        scope->device().installerName = installer;
    }
    // The word in brackets can't be taken for an address, so a test where nothing was opened fails
    // with a readable message instead of reading an empty list.
    std::string lastOpened() const { return bridge->opened.empty() ? "<nothing>" : bridge->opened.back(); }
    // Takes everything after "&body=", which is 6 characters long, so the body has to be the last
    // field of the address. Without that field the result is empty.
    std::string mailBody() const {
        const std::string url = lastOpened();
        const auto at = url.find("&body=");
        return at == std::string::npos ? "" : percentDecoded(url.substr(at + 6));
    }

    engine::ScopedContext scope;
    std::shared_ptr<RecordingPlatformBridge> bridge;
};

TEST_F(UtilDeviceActionsTest, ReportMailIsAddressedEscapedAndCarriesTheAppAndLanguage) {
    Idioma::saveIdioma("de");
    Util::SendEmail();
    const std::string url = lastOpened();
    // rfind() from position 0 can match nowhere but at the start, so this tests the beginning of
    // the address without searching the rest.
    EXPECT_EQ(url.rfind(std::string("mailto:") + BuildSettings::supportEmail + "?subject=Game%20bugs&body=", 0), 0u)
        << url;
    // A raw blank, plus or line break would mean that a part of the address was not escaped.
    EXPECT_EQ(url.find_first_of(" +\r\n"), std::string::npos) << url;
    // Called without a message, so the body opens with the line break that would follow one, and
    // the app identifier still stands on the second line.
    EXPECT_EQ(mailBody(), "\r\n" + appId + "\r\nde\r\n\r\n--- Septet 0.1.0 ---\r\n\r\n");
}

TEST_F(UtilDeviceActionsTest, CatalanPlayerMailHasCaOnItsThirdLine) {
    Idioma::saveIdioma("ca");
    Util::SendEmail("Falta una paraula");
    const auto lines = crlfLines(mailBody());
    // The lines are read by index below, so a shorter mail has to end the test here.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Falta una paraula");
    EXPECT_EQ(lines[1], appId);
    EXPECT_EQ(lines[2], "ca");
}

TEST_F(UtilDeviceActionsTest, EscapingPercentEncodesUtf8AndWritesBlanksAsPercent20) {
    // The escaping works on bytes: "í" is two of them in UTF-8 and becomes %C3%AD. Letters,
    // digits, dot, underscore, hyphen and tilde pass unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"Game bugs", "Game%20bugs"},
        {"a+b", "a%2Bb"},  // a plus of the text stays a plus
        {"x&y=z?", "x%26y%3Dz%3F"},
        {"línia\r\n", "l%C3%ADnia%0D%0A"},
        {"games.septet_words-1~", "games.septet_words-1~"},
        {"", ""},
    };
    for (const auto& [text, escaped] : cases) EXPECT_EQ(Util::escapeURL(text), escaped) << text;
}

TEST_F(UtilDeviceActionsTest, StorePageDependsOnPlatformAndInstaller) {
    struct Case {
        PlatformKind platform;
        const char* installer;
        const char* package;
        std::string expected;
    };
    // On Android the installer decides: Amazon's store gets its own scheme, any other value listed
    // here, even an empty one, the market scheme. On iOS the game's own identifier is replaced by
    // its store number, while another package is put after "id" as given. Desktop and editor open
    // the web page, with a blank escaped.
    const Case cases[] = {
        {PlatformKind::Android, "com.amazon.venezia", "games.other", "amzn://apps/android?p=games.other"},
        {PlatformKind::Android, "com.android.vending", "games.other", "market://details?id=games.other"},
        {PlatformKind::Android, "", "games.other", "market://details?id=games.other"},
        {PlatformKind::IOS, "", appId.c_str(), "itms-apps://itunes.apple.com/app/id1000000007"},
        {PlatformKind::IOS, "", "games.other", "itms-apps://itunes.apple.com/app/idgames.other"},
        {PlatformKind::Desktop, "", "games.other", "https://play.google.com/store/apps/details?id=games.other"},
        {PlatformKind::Editor, "", "games.other two", "https://play.google.com/store/apps/details?id=games.other%20two"},
    };
    for (const auto& c : cases) {
        onPlatform(c.platform, c.installer);
        Util::goToRateApp(c.package);
        EXPECT_EQ(lastOpened(), c.expected) << c.installer << " " << c.package;
    }
}

TEST_F(UtilDeviceActionsTest, RateThisAppOpensTheOwnStorePage) {
    onPlatform(PlatformKind::Android, "com.amazon.venezia");
    Util::goToRateThisApp();
    EXPECT_EQ(lastOpened(), "amzn://apps/android?p=" + appId);
}

TEST_F(UtilDeviceActionsTest, MakersOtherApps) {
    // The blank in the maker's name is a plus in the market address but %20 in the web address.
    const std::pair<PlatformKind, std::string> cases[] = {
        {PlatformKind::Android, "market://search?q=pub:Septet+Games"},
        {PlatformKind::IOS, BuildSettings::iosDeveloperPage},
        {PlatformKind::Desktop, "https://play.google.com/store/search?q=Septet%20Games"},
        {PlatformKind::Editor, "https://play.google.com/store/search?q=Septet%20Games"},
    };
    for (const auto& [platform, expected] : cases) {
        onPlatform(platform);
        Util::goToMyAPPs();
        EXPECT_EQ(lastOpened(), expected);
    }
}

TEST_F(UtilDeviceActionsTest, AndroidShareSendsAPlainTextIntentEndingInTheStoreAddress) {
    onPlatform(PlatformKind::Android);
    Util::share("I found 12 words");
    ASSERT_EQ(bridge->intents.size(), 1u);
    const auto& intent = bridge->intents.front();
    EXPECT_EQ(intent.action, "android.intent.action.SEND");
    EXPECT_EQ(intent.type, "text/plain");
    ASSERT_EQ(intent.extras.size(), 1u);
    const std::string text = intent.extras.at("android.intent.extra.TEXT");
    // The message comes first, then a blank, then the store address.
    EXPECT_EQ(text, "I found 12 words " + androidLink);
    EXPECT_TRUE(text.ends_with("?id=" + appId));
    // On Android the text goes out as an intent and must not touch the clipboard as well.
    EXPECT_TRUE(bridge->copied.empty());
}

TEST_F(UtilDeviceActionsTest, IosShareGoesToTheNativeShareSheetWithTheAppStoreAddress) {
    onPlatform(PlatformKind::IOS);
    Util::share("I found 12 words");
    EXPECT_EQ(bridge->iosShared, std::vector<std::string>{"I found 12 words " + iosLink});
    EXPECT_TRUE(bridge->intents.empty());
    EXPECT_EQ(Util::getDownloadLink(), iosLink);
}

TEST_F(UtilDeviceActionsTest, SharingTheAppReplacesEveryAppName) {
    // The name stands in the text twice, so a replacement that stopped after the first would be
    // noticed.
    installStrings("tag\ten\ncompartir_punts\tPlay #appname! #appname is fun\n");
    Idioma::saveIdioma("en");
    onPlatform(PlatformKind::Android);
    Util::share();
    ASSERT_EQ(bridge->intents.size(), 1u);
    // No message was passed to share(), so the text comes from the compartir_punts row, and the
    // store address is added to it just as to a given message.
    EXPECT_EQ(bridge->intents[0].extras.at(PlatformBridge::AndroidIntent::EXTRA_TEXT),
              "Play Septet! Septet is fun " + androidLink);
}

TEST_F(UtilDeviceActionsTest, DesktopShareCopiesToTheClipboardAndSaysSo) {
    installStrings("tag\ten\tca\ncopied_to_clipboard\tText copied\tText copiat\n");
    Idioma::saveIdioma("ca");
    // Registered before sharing, so that the toast can be built when share() asks for it.
    registerCanvasToastTemplate(engine::world());
    onPlatform(PlatformKind::Desktop);
    Util::share("12 words");
    EXPECT_EQ(bridge->copied, std::vector<std::string>{"12 words " + androidLink});
    engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
    // The label is dereferenced next, so a toast that did not appear has to end the test here.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getComponent<engine::Text>()->text(), "Text copiat");
    // The toast goes after its time although no screen component asked for it.
    for (int frame = 0; frame < 100; ++frame) engine::world().tick(1.0f / 60);
    // The 100 frames of 1/60 s make about 1.67 s, within which the toast must have gone.
    EXPECT_TRUE(engine::world().findWithTag("Toast").empty());
}

TEST_F(UtilDeviceActionsTest, DesktopBridgeCopiesIntoTheEngineClipboard) {
    // Takes the place of the recording bridge from SetUp, so the copied text is looked for in the
    // context's clipboard and not in the recorder.
    scope->provide<PlatformBridge>(std::make_shared<DesktopBridge>());
    onPlatform(PlatformKind::Desktop);
    Util::share("12 words");
    EXPECT_EQ(scope->clipboard().text(), "12 words " + androidLink);
}

TEST_F(UtilDeviceActionsTest, InstalledAppIsAskedOnlyOnAndroid) {
    bridge->installedApps = {"games.other"};
    onPlatform(PlatformKind::IOS);
    // False although the list holds this app: on iOS the answer is given without asking the
    // bridge, as the empty list of questions shows.
    EXPECT_FALSE(Util::isAppIsntalled("games.other"));
    EXPECT_TRUE(bridge->asked.empty());

    auto* log = &septet_test::installMemoryLog(*scope);
    onPlatform(PlatformKind::Android);
    EXPECT_TRUE(Util::isAppIsntalled("games.other"));
    EXPECT_FALSE(Util::isAppIsntalled("games.missing"));
    // One entry for each of the two questions, whether the app was found or not.
    EXPECT_EQ(log->count(" ********LaunchOtherApp "), 2u);

    // From here on the bridge fails when asked. Util must turn that into a plain "not installed"
    // and write the failure's text to the log, with no blank after "exception".
    bridge->packageManagerFails = true;
    EXPECT_FALSE(Util::isAppIsntalled("games.other"));
    EXPECT_EQ(log->count("exceptionpackage manager gone"), 1u);
}

TEST_F(UtilDeviceActionsTest, ScreenStaysLitUntilScreenOff) {
    Util::screenOn();
    EXPECT_EQ(scope->screen().sleepTimeout(), engine::Screen::NeverSleep);
    Util::screenOff();
    // Turning the screen off changes no more than the sleep timeout here, from never to 1.
    EXPECT_EQ(scope->screen().sleepTimeout(), 1);
}

TEST_F(UtilDeviceActionsTest, SocialPageButtonOpensTheMakersPage) {
    auto root = std::make_unique<engine::Object>("Menu");
    // This reference stays good after the move below: the pointer changes owner, but the object
    // stays where it is.
    auto& util = root->addComponent<Util>();
    engine::world().addRoot(std::move(root));
    util.goToTarnoWeb();
    EXPECT_EQ(lastOpened(), BuildSettings::socialPage);
}

TEST(UtilDefaultBridgeTest, DesktopGetsTheDesktopBridgeAndDevicesTheStandIn) {
    {
        engine::ScopedContext scope;
        // A context whose platform was not set gets the desktop bridge.
        EXPECT_NE(dynamic_cast<DesktopBridge*>(&PlatformBridge::current()), nullptr);
    }
    {
        engine::ScopedContext scope;
        // Set before the bridge is first asked for, since the choice depends on it.
        scope->device().platform = PlatformKind::Android;
        auto* log = &septet_test::installMemoryLog(*scope);
        EXPECT_NE(dynamic_cast<PlatformBridgeStandIn*>(&PlatformBridge::current()), nullptr);
        EXPECT_FALSE(Util::isAppIsntalled("games.other"));
        // The bridge chosen here writes the address to the log, which is how the test sees that
        // the request arrived.
        Util::goToURL("https://example.org");
        EXPECT_EQ(log->count("https://example.org"), 1u);
    }
}

}  // namespace
