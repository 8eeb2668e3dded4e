/*
 * Runs the notification dialog against a local web server, a fixed calendar day and a recording
 * platform bridge. One opening shows what an earlier one stored in the preferences and downloads
 * the message for the next, so many tests call open() twice before expecting anything visible.
 * Preferences outlive each rebuilt screen, which is how dismissals and put-off days carry over.
 * Tests that need no download write the record themselves, and the last two check the button table
 * and the day count without a screen.
 */
#include "library/Scripts/Components/DialogNotification.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <set>
#include <thread>

#include "engine/core/Context.h"
#include "engine/net/Base64.h"
#include "engine/net/CurlWebRequests.h"
#include "engine/sdl/SdlImageCodec.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Components/NotificationRecord.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Bridges/PlatformBridge.h"
#include "support/TestWebServer.h"

namespace {

using Fields = std::vector<std::string>;

// Records the addresses the dialog opens.
class OpenedUrls : public PlatformBridge {
public:
    // Addresses in the order they were opened; tests compare the whole list, so an extra opening
    // fails them too.
    std::vector<std::string> opened;
    // The apps the device reports installed.
    std::set<std::string> installed;
    void openUrl(const std::string& url) override { opened.push_back(url); }
    void androidStartActivity(const AndroidIntent&) override {}
    // Answers from the set above, so a test decides which packages count as installed.
    bool androidLaunchIntentExists(const std::string& package) override { return installed.count(package) != 0; }
    void iosShareSimpleText(const std::string&) override {}
    void iosShareTextWithImage(const std::string&, const std::string&) override {}
    void copyToClipboard(const std::string&) override {}
};

// Fields are copied between the quotes without escaping, so they must hold no quote or backslash.
// Two fields a and b give ["a","b"], and an empty list gives [].
std::string json(const Fields& f) {
    std::string out = "[";
    for (std::size_t i = 0; i < f.size(); ++i) out += (i ? ",\"" : "\"") + f[i] + "\"";
    return out + "]";
}

// A PNG of the given size, made by the engine's codec.
std::string png(int w, int h) {
    // Four bytes per pixel; the cast comes first so that the product is computed in size_t rather
    // than int. A failed encoding yields an empty string.
    engine::RgbaPicture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4, 200)};
    std::string error;
    return engine::SdlImageCodec().encodePng(p, error).value_or("");
}

class DialogNotificationTest : public ::testing::Test {
protected:
    engine::ScopedContext context;
    TestWebServer server;
    std::shared_ptr<OpenedUrls> urls = std::make_shared<OpenedUrls>();
    engine::FrameWallClock* clock = nullptr;

    void SetUp() override {
        // Web results come back through the context's dispatcher, so nothing downloaded reaches
        // the dialog until a test settles it or runs its pending work.
        context->setWebRequests(std::make_unique<engine::CurlWebRequests>(context->dispatcherHandle()));
        context->setImageCodec(std::make_unique<engine::SdlImageCodec>());
        // Starting at local noon keeps the short frames of a test well inside one day, so only
        // nextDay() changes the date.
        auto wall = std::make_unique<engine::FrameWallClock>(context->time(), engine::WallClock::localToUnix({2027, 3, 10, 12, 0, 0}));
        clock = wall.get();
        context->setWallClock(std::move(wall));
        context->provide<PlatformBridge>(urls);
        // Messages that name this package are about the app itself; those that name another, such
        // as games.other, promote a different app.
        context->device().identifier = "games.septet.words";
        context->device().version = "1.4";
        Idioma::saveIdioma("es");
        ::setenv("SEPTET_MESSAGE_SERVER", server.url("/messages").c_str(), 1);
        ::setenv("SEPTET_IMAGE_SERVER", server.url("/img?id=").c_str(), 1);
    }
    void TearDown() override {
        ::unsetenv("SEPTET_MESSAGE_SERVER");
        ::unsetenv("SEPTET_IMAGE_SERVER");
    }

    // One opening of a screen holding the dialog; the downloads settle.
    void open(bool settle = true) {
        // The previous screen is removed and the removal applied before the new one is added, so
        // that paths starting at "Canvas" lead to the new objects. The preferences are left alone.
        for (engine::Object* root : engine::world().roots()) engine::world().destroy(*root);
        engine::world().applyPendingChanges();
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& owner = canvas->addChild("DialogNotification");
        engine::Object& body = owner.addChild("Body");
        // Only the body is hidden. The dialog component sits on the active owner, so it can run
        // and decide whether to show the body.
        body.setActive(false);
        engine::Object& vertical = body.addChild("ImageBackground").addChild("PanelVertical");
        engine::Object& subtitle = vertical.addChild("PanelSubtitle");
        subtitle.addChild("ImageTitleMessage").addComponent<engine::Image>();
        subtitle.addChild("TextTitleMessage").addComponent<engine::Text>();
        vertical.addChild("TextMessage").addComponent<engine::Text>();
        engine::Object& buttons = body.find("ImageBackground")->addChild("Buttons2");
        for (const char* name : {"Button2", "Button1", "Button0"}) {
            engine::Object& b = buttons.addChild(name);
            b.addComponent<engine::Button>();
            b.addChild("Text").addComponent<engine::Text>();
        }
        // Added last, when the body, texts and buttons it works with already exist.
        owner.addComponent<DialogNotification>();
        engine::world().addRoot(std::move(canvas));
        engine::world().tick(0.016f);
        // Waits for the downloads to finish. Tests with a slow or silent server pass false and
        // pump the dispatcher themselves.
        if (settle) context->dispatcher().settle();
    }
    bool shown() const { return engine::world().findPath("Canvas/DialogNotification/Body")->activeSelf(); }
    std::string text(const std::string& path) const {
        return engine::world().findPath("Canvas/DialogNotification/Body/ImageBackground/" + path)->getComponent<engine::Text>()->text();
    }
    // Invokes the listeners directly, without a tap or a frame, so it does not prove that the
    // button is visible; tests check shown() first where that matters.
    void press(const std::string& button) {
        engine::world().findPath("Canvas/DialogNotification/Body/ImageBackground/Buttons2/" + button)
            ->getComponent<engine::Button>()->onClick().invoke();
    }
    Fields stored() const { return NotificationRecord::read(engine::prefs().getString("text_information2")); }
    // Adds 86400 seconds, one day, which takes the clock from noon on 10 March to noon on 11
    // March.
    void nextDay() { clock->set(clock->unixSeconds() + 86400); }
};

TEST_F(DialogNotificationTest, FirstOpeningStoresTheMessageAndTheNextShowsIt) {
    // The semicolon in the text checks that the stored form of the record gives back a field
    // containing one unchanged.
    server.answer("/messages", {200, json({"m1", "5", "games.septet.words", "Hello; players", "", ""})});
    open();
    EXPECT_FALSE(shown());
    EXPECT_EQ(stored(), (Fields{"m1", "5", "games.septet.words", "Hello; players", "", ""}));
    open();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text("PanelVertical/TextMessage"), "Hello; players");
}

TEST_F(DialogNotificationTest, TheRequestCarriesEncodedValues) {
    server.answer("/messages", {200, json({"a&b=c#d", "5", "games.septet.words", "x", "", ""})});
    open();
    open();
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    // Nothing is stored at the first request, so lastDialogId is empty, and version "1.4" is sent
    // without its dot as 14.
    EXPECT_EQ(requests[0].rawQuery, "package=games.septet.words&platform=LinuxPlayer&language=es&lastDialogId=&version=14&lang=es");
    // param() gives the decoded value. Sent unencoded, the ampersand would have ended the value
    // after "a".
    EXPECT_EQ(requests[1].param("lastDialogId"), "a&b=c#d");
    EXPECT_EQ(requests[1].param("version"), "14");
}

TEST_F(DialogNotificationTest, LaterHidesItForTheDayAndANewIdComesTheSameDay) {
    // The answers are served in order, so the third opening is the first to receive m2.
    server.answer("/messages", std::vector<TestWebServer::Answer>{{200, json({"m1", "2", "games.septet.words", "Update", "", ""})},
                                                                  {200, json({"m1", "2", "games.septet.words", "Update", "", ""})},
                                                                  {200, json({"m2", "2", "games.septet.words", "Newer", "", ""})}});
    open();
    open();
    ASSERT_TRUE(shown());
    press("Button1");
    EXPECT_FALSE(shown());
    // The mark is the midnight that begins the current day, which hides the message until the date
    // changes.
    EXPECT_EQ(engine::prefs().getString("DialogNoti"), std::to_string(DialogNotification::midnightTicks(clock->unixSeconds())));
    open();  // the same day: hidden; this fetch brings m2 and clears the mark
    EXPECT_FALSE(shown());
    // The new id resets the mark; without that, m2 would stay hidden for the rest of the day on
    // account of m1.
    EXPECT_EQ(engine::prefs().getString("DialogNoti"), "0");
    open();
    EXPECT_TRUE(shown());
    EXPECT_EQ(text("PanelVertical/TextMessage"), "Newer");
}

TEST_F(DialogNotificationTest, ThePutOffMessageComesBackTheNextDay) {
    server.answer("/messages", {200, json({"m1", "5", "games.septet.words", "Hi", "", ""})});
    open();
    open();
    press("Button1");
    open();
    // The server still sends m1, so the id has not changed and the day's mark stays in force.
    EXPECT_FALSE(shown());
    nextDay();
    open();
    EXPECT_TRUE(shown());
}

TEST_F(DialogNotificationTest, NoThanksAndDownloadSilenceAPromotion) {
    server.answer("/messages", {200, json({"p1", "6", "games.other", "Other", "", ""})});
    open();
    open();
    ASSERT_TRUE(shown());
    EXPECT_EQ(text("PanelVertical/PanelSubtitle/TextTitleMessage"), Idioma::getText("new_free_game"));
    press("Button0");
    // The key joins the prefix, the package and the message id, so the refusal covers this one
    // promotion of this one app.
    EXPECT_EQ(engine::prefs().getInt("NO_MOREgames.otherp1"), 1);
    // Moving to the next day rules out the day mark as the reason the message stays hidden.
    nextDay();
    open();
    EXPECT_FALSE(shown());
}

TEST_F(DialogNotificationTest, APromotedAppAlreadyInstalledIsNotShown) {
    context->device().platform = engine::PlatformKind::Android;
    urls->installed = {"games.installed"};
    for (const std::string package : {"games.installed", "games.other"}) {
        // Clears what the previous round stored, so each package is judged on its own.
        engine::prefs().deleteAll();
        // With this value and a record already stored, a single opening can show the message.
        engine::prefs().setInt("firts_time_open_app", 1);
        engine::prefs().setString("text_information2", NotificationRecord::store({"p1", "6", package, "Other", "", ""}));
        open();
        EXPECT_EQ(shown(), package == "games.other") << package;
    }
}

TEST_F(DialogNotificationTest, OkOnAnUpdateOpensNothingAndItComesBack) {
    server.answer("/messages", {200, json({"u1", "1", "games.septet.words", "Update now", "", ""})});
    open();
    open();
    ASSERT_TRUE(shown());
    press("Button2");
    // The store address is built from the message's package. This button leaves no mark that hides
    // the message, so the next opening shows it again.
    EXPECT_EQ(urls->opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=games.septet.words"});
    open();
    EXPECT_TRUE(shown());
}

TEST_F(DialogNotificationTest, ALinkOpensOnlyWhenItIsHttps) {
    struct Case {
        std::string link;
        bool shows;
    };
    for (const Case& c : {Case{"https://septet.example/news", true}, Case{"http://septet.example/x", false},
                          Case{"javascript:alert(1)", false}, Case{"file:///etc/passwd", false},
                          Case{"smb://host/share", false}, Case{"http://x/https://y", false},
                          Case{"javascript:alert(1)//https://septet.example", false}}) {
        engine::prefs().deleteAll();
        engine::prefs().setInt("firts_time_open_app", 1);
        engine::prefs().setString("text_information2",
                                  NotificationRecord::store({"l1", "7", "games.septet.words", "News: " + c.link, "", ""}));
        // The bridge lives through all the rounds, so the list is emptied to compare this round's
        // address alone.
        urls->opened.clear();
        open();
        EXPECT_EQ(shown(), c.shows) << c.link;
        if (!c.shows) continue;
        EXPECT_EQ(text("PanelVertical/PanelSubtitle/TextTitleMessage"), "News");
        press("Button2");
        EXPECT_EQ(urls->opened, std::vector<std::string>{c.link});
    }
}

TEST_F(DialogNotificationTest, AMessageWithABadPackageIsNotShown) {
    engine::prefs().setInt("firts_time_open_app", 1);
    // The ampersand makes this an invalid package name, and the message is dropped although its
    // other fields are well formed.
    engine::prefs().setString("text_information2", NotificationRecord::store({"x", "3", "a.b&c", "Promo", "", ""}));
    open();
    EXPECT_FALSE(shown());
}

TEST_F(DialogNotificationTest, FailedOrMalformedAnswersKeepTheStoredRecord) {
    const Fields kept{"k1", "5", "games.septet.words", "Kept", "", ""};
    // In turn: an error status, a body of 10 MiB (10 x 1024 x 1024 bytes), text that is not JSON,
    // an array of five fields instead of six, and a redirect that ends in a 404.
    for (const std::string path : {"/status/500", "/huge?bytes=10485760", "/notjson", "/five", "/redirect?to=/status/404"}) {
        server.answer("/notjson", {200, "<html>oops</html>"});
        server.answer("/five", {200, R"(["1","5","p.q","x",""])"});
        ::setenv("SEPTET_MESSAGE_SERVER", server.url(path).c_str(), 1);
        // Written anew each round, so a record damaged by one answer cannot affect the next check.
        engine::prefs().setString("text_information2", NotificationRecord::store(kept));
        open();
        EXPECT_EQ(stored(), kept) << path;
    }
}

TEST_F(DialogNotificationTest, AServerThatNeverAnswersDoesNotHoldUpTheFrames) {
    ::setenv("SEPTET_MESSAGE_SERVER", server.url("/never").c_str(), 1);
    engine::prefs().setInt("firts_time_open_app", 1);
    const auto start = std::chrono::steady_clock::now();
    // Settling would wait for a request that gets no answer, so the loop below runs frames and
    // only the work already pending.
    open(false);
    for (int i = 0; i < 30; ++i) {
        engine::world().tick(0.016f);
        context->dispatcher().runPending();
    }
    // Measured in real time: 31 frames have to finish within a second while the request is still
    // open.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
    // Closing the screen abandons the request; the server is stopped after.
    for (engine::Object* root : engine::world().roots()) engine::world().destroy(*root);
    // Destroyed objects go away when changes are applied, so this must come before the server
    // stops.
    engine::world().applyPendingChanges();
    server.stop();
}

TEST_F(DialogNotificationTest, ThePictureIsStoredAsBase64PngAndShown) {
    // Field 4 names the picture and field 5 is empty as sent. The opening downloads the message,
    // then the picture, and fills field 5 with the encoded image.
    server.answer("/messages", {200, json({"p1", "3", "games.other", "Other", "pic 1", ""})});
    server.answer("/img", {200, png(40, 30), "image/png"});
    open();
    const Fields record = stored();
    ASSERT_EQ(record.size(), 6u);
    EXPECT_EQ(record[5].rfind("iVBORw0KGgo", 0), 0u) << "the PNG signature in Base64";
    // The space in the id must survive the trip through the query; the picture request is the last
    // one made so far.
    EXPECT_EQ(server.requests().back().param("id"), "pic 1");
    open();
    ASSERT_TRUE(shown());
    auto* image = engine::world().findPath("Canvas/DialogNotification/Body/ImageBackground/PanelVertical/PanelSubtitle/ImageTitleMessage");
    ASSERT_TRUE(image->activeSelf());
    // The sprite is looked up among the context's pictures, and its width of 40 shows that the
    // stored PNG was decoded, not merely kept.
    const auto* picture = context->pictures().find(image->getComponent<engine::Image>()->sprite());
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 40);
}

TEST_F(DialogNotificationTest, APictureOverTheLimitIsRefused) {
    server.answer("/messages", {200, json({"p1", "3", "games.other", "Other", "big", ""})});
    // 2049 pixels wide but only 8 high, so the picture is refused for its width and not for its
    // amount of data. The message record is still stored, with field 5 empty.
    server.answer("/img", {200, png(2049, 8), "image/png"});
    open();
    EXPECT_EQ(stored()[5], "");
}

TEST_F(DialogNotificationTest, AnOlderMessagesPictureDoesNotOverwriteANewerMessage) {
    server.answer("/messages", {200, json({"A", "3", "games.other", "Old", "a", ""})});
    server.answer("/img", {200, png(4, 4), "image/png", 600});
    open(false);
    // Settling would also wait for the slow picture, so this polls for the record alone, up to 400
    // times 5 ms, about two seconds. The empty check guards the index that follows it.
    for (int i = 0; i < 400 && (stored().empty() || stored()[0] != "A"); ++i) {
        context->dispatcher().runPending();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(stored().at(0), "A");
    // B arrives before A's slow picture ends.
    engine::prefs().setString("text_information2", NotificationRecord::store({"B", "5", "games.septet.words", "New", "", ""}));
    // Now A's picture arrives while B is the stored record; it must be dropped, or B would carry
    // the wrong image.
    context->dispatcher().settle();
    EXPECT_EQ(stored(), (Fields{"B", "5", "games.septet.words", "New", "", ""}));
}

TEST(DialogNotificationButtonsTest, EachTypeHasItsButtons) {
    using B = DialogNotification::Buttons;
    // The button names for each message type, in the order main, second, third. Type 42 stands for
    // an unknown type, which gets the same OK and close as type 5.
    const std::pair<int, B> table[] = {
        {1, {"download", "", ""}},         {2, {"OK", "close", ""}}, {3, {"download", "later", "no_thanks"}},
        {4, {"OK", "", ""}},               {5, {"OK", "close", ""}}, {6, {"download", "later", "no_thanks"}},
        {7, {"OK", "close", ""}},          {8, {"OK", "close", ""}}, {42, {"OK", "close", ""}},
    };
    for (const auto& [type, b] : table) {
        const B got = DialogNotification::buttonsOf(type);
        EXPECT_EQ(got.main, b.main) << type;
        EXPECT_EQ(got.second, b.second) << type;
        EXPECT_EQ(got.third, b.third) << type;
    }
}

// A tick is 100 nanoseconds, so a day is 86400 x 10,000,000 = 864000000000 ticks. Noon and 23:59
// fall on the same mark, while 00:01, two minutes after the latter, is a full day further.
TEST(DialogNotificationDayMarkTest, TicksAreLocalMidnightsSinceYearOne) {
    const std::int64_t noon = engine::WallClock::localToUnix({2027, 3, 10, 12, 0, 0});
    const std::int64_t late = engine::WallClock::localToUnix({2027, 3, 10, 23, 59, 0});
    const std::int64_t next = engine::WallClock::localToUnix({2027, 3, 11, 0, 1, 0});
    EXPECT_EQ(DialogNotification::midnightTicks(noon), DialogNotification::midnightTicks(late));
    EXPECT_EQ(DialogNotification::midnightTicks(next) - DialogNotification::midnightTicks(noon), 864000000000LL);
    // 1970-01-01 is day 719162 of the count.
    EXPECT_EQ(DialogNotification::midnightTicks(engine::WallClock::localToUnix({1970, 1, 1, 8, 0, 0})),
              719162LL * 864000000000LL);
}

}  // namespace
