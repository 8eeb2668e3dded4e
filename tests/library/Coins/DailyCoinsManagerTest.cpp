/*
 * Checks the daily grant of ten coins: given once per local date, paid one by one as the toast's
 * coins land, and settled in full when the menu is left or hidden. A test prepares the clock and
 * the saved values, opens the Menu scene, lets time run and often opens Levels to take the menu
 * away. The results are read from the balance, the owed count, the stored date and the toast's
 * text. Nested contexts play a fresh install or a restart, and each needs SetUp again before Menu
 * can be opened.
 */
#include "library/Scripts/Coins/DailyCoinsManager.h"

#include <gtest/gtest.h>

#include <limits>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"
#include "library/Ads/FakeAdServices.h"
#include "library/Coins/TestCoin.h"
#include "library/FakeGameService.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Ads/ConsentManager2.h"
#include "library/Scripts/App.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"
#include "library/Scripts/Templates/CanvasToastDailyCoinsTemplate.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"
#include "support/MemoryLog.h"

namespace {

constexpr float frame = 1.0f / 60;
const char* const toastLabel = "CanvasToastDailyCoins/Toast/TextToast";

// A menu like the game's: a coin meter and the daily coins; on a first
// start the App pays its 250 coins after the daily coins are shown.
class DailyCoinsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(engine::ctx());
        // The English text uses {n} twice, so the expected "+10 coins (10)" shows that both places
        // are filled in. The Spanish column makes a wrong choice of language visible.
        installStrings("tag\tes\ten\ndaily_coins\t¡Regalo! +{n}\tDaily bonus! +{n} coins ({n})\n");
        Idioma::saveIdioma("en");
        setClock("2024-03-10T15:00");
        TestCoin::registerTemplate();
        registerCanvasToastDailyCoinsTemplate(engine::world(), TestCoin::templateName);
        registerCanvasToastTemplate(engine::world());
        // The builder reads withApp and withStartQuestions each time the scene is loaded, so a
        // test may set them after SetUp as long as it does so before opening Menu.
        engine::world().registerScene("Menu", [this] {
            auto canvas = std::make_unique<engine::Object>("Canvas");
            if (withApp) canvas->addComponent<App>();
            engine::Object& meter = canvas->addChild("Coins");
            meter.transform().localPosition = {330, 860, 0};
            meter.addComponent<CoinsHelper>().TextCoins = &meter.addChild("TextCoins").addComponent<engine::Text>();
            canvas->addChild("DailyCoins").addComponent<DailyCoinsManager>().coinsUpMeter = &meter;
            if (withStartQuestions) {
                canvas->addChild("Ads").addComponent<ConsentManager2>();
                canvas->addChild("PlayServices").addComponent<GameServices>();
            }
            std::vector<std::unique_ptr<engine::Object>> roots;
            roots.push_back(std::move(canvas));
            return roots;
        });
        // An empty screen: opening it removes the menu, which hides the daily coins and makes them
        // settle what is still owed.
        engine::world().registerScene("Levels", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    }

    // Replaces the clock with one that starts at the given local time and is tied to the engine's
    // frame time. The text must be a valid date, since the parsed result is dereferenced directly.
    static void setClock(const std::string& local) {
        auto clock = std::make_unique<engine::FrameWallClock>(engine::time(), 0);
        clock->setLocal(*engine::DateTime::parse(local));
        engine::ctx().setWallClock(std::move(clock));
    }
    // Loading only marks the change; applying it puts the scene in place, and the single frame
    // lets its components start. A failed ASSERT_TRUE leaves only this function, so the calling
    // test would carry on.
    static void open(const std::string& scene) {
        ASSERT_TRUE(engine::world().loadScene(scene));
        engine::world().applyPendingChanges();
        engine::world().tick(frame);
    }
    static void runFor(float seconds) {
        for (float t = 0; t < seconds; t += frame) engine::world().tick(frame);
    }
    // Usable only while Menu is the open scene, as the result of the lookup is dereferenced.
    static DailyCoinsManager& manager() {
        return *engine::world().findPath("Canvas/DailyCoins")->getComponent<DailyCoinsManager>();
    }
    // Gives a marker in place of a null pointer, so the absence of a toast can be compared like
    // any other text.
    static std::string toastText() {
        engine::Object* label = engine::world().findPath(toastLabel);
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }
    static std::string meterText() {
        return engine::world().findPath("Canvas/Coins/TextCoins")->getComponent<engine::Text>()->text();
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    bool withApp = false;
    // The menu asks for consent and signs in at its start, as the game's does.
    bool withStartQuestions = false;
};

TEST_F(DailyCoinsManagerTest, FirstRunGrantsWithTheTranslatedTextForThreeAndAHalfSeconds) {
    CoinsHelper::saveCoins(40);
    open("Menu");
    EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
    // The whole grant is owed from the first frame, before any coin has been launched; each
    // landing then moves one coin from the debt to the balance. The stored date is whole days:
    // 738954 days of 864000000000 ticks give the number expected below.
    EXPECT_EQ(manager().owedCoins(), 10);
    // 2024-03-10 at midnight, in 100-ns ticks since 0001-01-01.
    EXPECT_EQ(engine::prefs().getString("dailyCoins"), "638456256000000000");
    runFor(3.4f);
    EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
    EXPECT_EQ(TestCoin::launches.size(), 10u);
    EXPECT_EQ(CoinsHelper::getCoins(), 50);
    EXPECT_EQ(meterText(), "50");
    // Takes the run from just over 3.4 s to just over 3.5 s, across the moment when the toast
    // closes.
    runFor(0.15f);
    EXPECT_TRUE(engine::world().findWithTag("Toast").empty());
    EXPECT_EQ(manager().owedCoins(), 0);
    EXPECT_TRUE(log->entries().empty());
}

// The menu opened a second time, in the same run.
TEST_F(DailyCoinsManagerTest, OncePerLocalCalendarDate) {
    struct Case {
        const char* first;
        const char* second;
        bool grantedAgain;
    };
    // The date decides and not the hours between: two minutes across midnight earn a second grant,
    // twelve hours within one day do not. A date earlier than the stored one gives nothing.
    const Case cases[] = {
        {"2024-03-10T15:00", "2024-03-10T23:59:59", false},
        {"2024-03-10T23:59", "2024-03-11T00:01", true},
        {"2024-03-10T00:00", "2024-03-10T12:00", false},
        {"2024-03-10T15:00", "2024-03-09T12:00", false},  // the date set back
        {"2024-12-31T22:00", "2025-01-01T00:01", true},
        {"2024-03-10T15:00", "2026-07-02T08:00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " then " + c.second);
        // The cases share one context, so the stored date and the balance are cleared by hand
        // before each.
        engine::prefs().deleteKey("dailyCoins");
        CoinsHelper::saveCoins(0);
        setClock(c.first);
        open("Menu");
        // Long enough for every coin to land and the toast to close, so no toast of the first
        // visit can be mistaken for one of the second.
        runFor(4.0f);
        open("Levels");
        EXPECT_EQ(CoinsHelper::getCoins(), 10);
        // Moved while Levels is open, so the new date is first seen by the menu's next start.
        setClock(c.second);
        open("Menu");
        EXPECT_EQ(toastText(), c.grantedAgain ? "Daily bonus! +10 coins (10)" : "<no toast>");
        open("Levels");
        // Menu was left after a single frame, before any launch, so a second grant is paid whole
        // on leaving: 10 + 10 = 20.
        EXPECT_EQ(CoinsHelper::getCoins(), c.grantedAgain ? 20 : 10);
    }
}

// Whenever the menu is left, before, during or after the flight, the
// player is exactly ten coins up; on a first start the App's 250 come
// after the daily coins were shown.
TEST_F(DailyCoinsManagerTest, LeavingAtAnyTimeEndsExactlyTenUp) {
    for (bool firstStart : {false, true}) {
        // The moments fall before the first launch (0 s), while coins fly and none has landed (1.2
        // s), when some have landed and others have not (1.7 s), and after the toast has closed (5
        // s).
        for (float leaveAfter : {0.0f, 1.0f, 1.2f, 1.7f, 2.8f, 5.0f}) {
            SCOPED_TRACE((firstStart ? "first start, " : "") + std::to_string(leaveAfter) + " s");
            engine::ScopedContext fresh;
            SetUp();
            withApp = firstStart;
            if (!firstStart) CoinsHelper::saveCoins(100);
            open("Menu");
            runFor(leaveAfter);
            open("Levels");
            // A first start begins with nothing and gets 250 + 10 = 260; otherwise it is 100 + 10
            // = 110.
            EXPECT_EQ(CoinsHelper::getCoins(), firstStart ? 260 : 110);
            // Two more seconds on the empty screen show that no coin left over from the toast pays
            // a second time.
            runFor(2.0f);
            EXPECT_EQ(CoinsHelper::getCoins(), firstStart ? 260 : 110);
        }
    }
}

// The grant is owed, not made up to a balance: coins earned during the
// flight do not swallow it, and coins spent are not refunded.
TEST_F(DailyCoinsManagerTest, CoinsEarnedOrSpentMeanwhileLeaveTheGrantWhole) {
    struct Case {
        int change;
        bool leave;
    };
    for (const Case c : {Case{50, true}, Case{50, false}, Case{-30, true}, Case{-30, false}}) {
        SCOPED_TRACE(std::to_string(c.change) + (c.leave ? ", leaving at 1.5 s" : ", staying"));
        engine::ScopedContext fresh;
        SetUp();
        CoinsHelper::saveCoins(100);
        open("Menu");
        // By 1.5 s some coins have landed and the rest are still owed, so the change falls in the
        // middle of the payment. The sums are 100 + 50 + 10 = 160 and 100 - 30 + 10 = 80, whether
        // the menu is left or not.
        runFor(1.5f);
        if (c.change > 0)
            CoinsHelper::upCoins(c.change);
        else
            CoinsHelper::downCoins(-c.change);
        runFor(c.leave ? 0.0f : 3.0f);
        open("Levels");
        EXPECT_EQ(CoinsHelper::getCoins(), 100 + c.change + 10);
    }
}

TEST_F(DailyCoinsManagerTest, AStoredDateThatIsNoNumberCountsAsNoDateAndIsLogged) {
    // The whole text has to be a number: digits followed by a letter, a fraction or a leading
    // space are refused, not read in part. The twenty nines are all digits but exceed the largest
    // 64-bit value.
    for (const char* stored : {"abc", "", "12x", "1.5e3", " 42", "99999999999999999999"}) {
        SCOPED_TRACE(std::string("'") + stored + "'");
        engine::ScopedContext fresh;
        SetUp();
        engine::prefs().setString("dailyCoins", stored);
        EXPECT_EQ(DailyCoinsManager::getTicks(), 0);
        open("Menu");
        EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
        EXPECT_EQ(engine::prefs().getString("dailyCoins"), "638456256000000000");
        // At least one entry and not exactly one, because the value is read by getTicks above and
        // again when the menu opens.
        EXPECT_GE(log->count("'" + std::string(stored) + "') is not a decimal number"), 1u);
        open("Levels");
        EXPECT_EQ(CoinsHelper::getCoins(), 10);
    }
}

TEST_F(DailyCoinsManagerTest, AStoredDateMoreThanADayAheadCountsAsNoDate) {
    const std::int64_t today = 638456256000000000;
    const std::int64_t day = 864000000000;
    // Two days ahead is the nearest whole date that is refused, since one day ahead is still
    // accepted below. The largest 64-bit value leaves no room to add a day to it without overflow.
    for (const std::int64_t stored : {today + 2 * day, today + 5 * 365 * day, std::numeric_limits<std::int64_t>::max()}) {
        SCOPED_TRACE(stored);
        engine::ScopedContext fresh;
        SetUp();
        engine::prefs().setString("dailyCoins", std::to_string(stored));
        open("Menu");
        EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
        // The stored date is replaced by today's, so a date far ahead cannot hold back the grants
        // of later days.
        EXPECT_EQ(engine::prefs().getString("dailyCoins"), std::to_string(today));
        EXPECT_GE(log->count("is more than a day after today"), 1u);
        open("Levels");
        EXPECT_EQ(CoinsHelper::getCoins(), 10);
    }
    // Today's date, or tomorrow's (the clock set back a day), still holds
    // the grant back.
    for (const std::int64_t stored : {today, today + day}) {
        engine::prefs().setString("dailyCoins", std::to_string(stored));
        open("Menu");
        EXPECT_EQ(toastText(), "<no toast>") << stored;
    }
}

TEST_F(DailyCoinsManagerTest, StoredTicksReadBack) {
    EXPECT_EQ(DailyCoinsManager::getTicks(), 0);
    DailyCoinsManager::saveTicks();
    EXPECT_EQ(DailyCoinsManager::getTicks(), 638456256000000000);
    EXPECT_EQ(DailyCoinsManager::todayTicks(), 638456256000000000);
    // A negative value is still a decimal number, so it is read back as it stands and nothing is
    // logged.
    engine::prefs().setString("dailyCoins", "-5");
    EXPECT_EQ(DailyCoinsManager::getTicks(), -5);
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(DailyCoinsManagerTest, AnotherToastShowingGivesNoToastButTheWholeGrantOnHiding) {
    CoinsHelper::saveCoins(5);
    // Kept alive so that it survives the loading of Menu and is already showing when the daily
    // coins start.
    engine::world().keepAlive(*engine::world().instantiate("CanvasToast"));
    open("Menu");
    EXPECT_EQ(toastText(), "<no toast>");
    // The date is stored although no toast appeared: the day's grant is used up and remains as a
    // debt, paid only when the menu is left, 5 + 10 = 15.
    EXPECT_EQ(engine::prefs().getString("dailyCoins"), "638456256000000000");
    runFor(4.0f);
    EXPECT_TRUE(TestCoin::launches.empty());
    EXPECT_EQ(CoinsHelper::getCoins(), 5);
    open("Levels");
    EXPECT_EQ(CoinsHelper::getCoins(), 15);
}

// Hidden mid-flight on a screen that stays: the rest is paid at once, and
// the coins still in flight go with the toast instead of paying twice.
TEST_F(DailyCoinsManagerTest, HidingMidFlightPaysTheRestOnce) {
    open("Menu");
    runFor(1.5f);
    const int landed = CoinsHelper::getCoins();
    EXPECT_GT(landed, 0);
    EXPECT_LT(landed, 10);
    engine::Object& daily = *engine::world().findPath("Canvas/DailyCoins");
    daily.setActive(false);
    // Checked with no frame in between, so hiding must pay the rest within setActive itself and
    // refresh the meter too.
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
    EXPECT_EQ(meterText(), "10");
    runFor(3.0f);
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
    EXPECT_EQ(engine::world().findPath("CanvasToastDailyCoins"), nullptr);
    // Showing the object again on the same day starts nothing new, because the date was stored
    // with the first grant.
    daily.setActive(true);
    EXPECT_EQ(toastText(), "<no toast>");
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
}

TEST_F(DailyCoinsManagerTest, MissingToastTemplateStillPaysTheGrantOnHiding) {
    engine::ScopedContext bare;
    SetUp();
    // Registered after SetUp so that it takes the place of the working template; its factory
    // returns no object, so no toast can be made.
    engine::world().registerTemplate("CanvasToastDailyCoins", [] { return std::unique_ptr<engine::Object>(); });
    open("Menu");
    EXPECT_EQ(toastText(), "<no toast>");
    open("Levels");
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
}

TEST_F(DailyCoinsManagerTest, AGameKilledWhileTheCoinsFlyPaysTheRestAtTheNextStart) {
    open("Menu");
    runFor(1.5f);
    // What the disk holds at the moment of the kill: the coins landed so
    // far and, written with each of them, what is still owed.
    const int landed = CoinsHelper::getCoins();
    // The fallback of -1 makes a missing key show: the sum asserted below could then not reach 10.
    const int owed = engine::prefs().getInt(DailyCoinsManager::dailyCoinsOwed, -1);
    const std::string date = engine::prefs().getString(DailyCoinsManager::dailyCoins);
    ASSERT_GT(landed, 0);
    ASSERT_EQ(landed + owed, 10);

    // The new context stands for the restarted game and knows only the three values copied into
    // it: balance, debt and date.
    engine::ScopedContext restarted;
    SetUp();
    CoinsHelper::saveCoins(landed);
    engine::prefs().setInt(DailyCoinsManager::dailyCoinsOwed, owed);
    engine::prefs().setString(DailyCoinsManager::dailyCoins, date);
    open("Menu");
    // The debt is paid as the menu opens, with no toast or flight. Had 2 coins landed before the
    // kill, 8 would be owed and the balance would go from 2 to 10 at once; the key is then removed
    // so that it cannot be paid again.
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
    EXPECT_FALSE(engine::prefs().hasKey(DailyCoinsManager::dailyCoinsOwed));
    EXPECT_EQ(toastText(), "<no toast>");  // the same day: no second grant
    open("Levels");
    EXPECT_EQ(CoinsHelper::getCoins(), 10);
}

// The consent form and the sign-in question of a first start may open late
// (the consent service answers over the network): the coins wait for both
// to be answered, whatever the order, and never fly before the form has
// even opened.
TEST_F(DailyCoinsManagerTest, TheGrantWaitsForTheConsentFormAndTheSignInQuestionOfAStart) {
    enum class Step { SignIn, ConsentUpdate, ConsentForm };
    // The form is requested only after the update has been answered, so of the six orders of three
    // steps only these three can occur.
    const std::vector<std::vector<Step>> orders = {
        {Step::SignIn, Step::ConsentUpdate, Step::ConsentForm},
        {Step::ConsentUpdate, Step::SignIn, Step::ConsentForm},
        {Step::ConsentUpdate, Step::ConsentForm, Step::SignIn},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE("order " + std::to_string(&order - orders.data()));
        engine::ScopedContext fresh;
        SetUp();
        withStartQuestions = true;
        auto consent = std::make_shared<fake_ads::Consent>();
        // Only the consent service is supplied; the daily coins need neither advertising nor
        // mediation to wait for the form.
        AdPlatforms::install(engine::ctx(), consent, nullptr, nullptr);
        auto service = std::make_shared<FakeGameService>();
        engine::ctx().provide<GameServicePlatform>(service);
        open("Menu");
        ASSERT_EQ(service->signIns, 1);
        for (const Step step : order) {
            // A full second passes before each answer, so the check shows that the grant waits for
            // the answers and does not appear merely because time has gone by.
            runFor(1.0f);
            EXPECT_EQ(toastText(), "<no toast>");
            // A false answer is enough: the grant waits for the question to be settled, not for a
            // successful sign-in.
            if (step == Step::SignIn) service->answer(false);
            if (step == Step::ConsentUpdate) consent->answerUpdate();
            if (step == Step::ConsentForm) {
                ASSERT_TRUE(consent->form);  // the form opens only now
                consent->answerForm();
            }
        }
        // The last answer arrived from outside a frame, so the game gets two frames to take it in
        // and show the toast.
        runFor(2.0f * frame);
        EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
    }
}

// Without ads (no consent service) and on a later start (no sign-in at
// start) nothing is awaited.
TEST_F(DailyCoinsManagerTest, WithNoQuestionsToAskTheGrantShowsAtOnce) {
    withStartQuestions = true;
    // These two saved settings make this a later start, on which GameServices does not sign in by
    // itself. The toast must then be there after the one frame that open runs.
    GameServices::saveFirstTime(true);
    GameServices::setAutomaticSignIN(true);
    engine::ctx().provide<GameServicePlatform>(std::make_shared<FakeGameService>());
    open("Menu");
    EXPECT_EQ(toastText(), "Daily bonus! +10 coins (10)");
}

}  // namespace
