/*
 * Checks what a first start and a later start of a scene holding App store in the preferences and
 * pay into the coin balance. Each test opens MainScene through startMainScene, which builds a new
 * canvas from the factory registered in SetUp, and then reads the preferences, the balance or the
 * counter's text. The preferences belong to the scoped engine context, so they outlast a scene
 * reload within a test but do not reach the next test.
 */
#include "library/Scripts/App.h"

#include <gtest/gtest.h>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "support/MemoryLog.h"
#include "support/RecordingPreferenceStore.h"

namespace {

// A menu screen with the start-up component and a coin counter.
class AppTest : public ::testing::Test {
protected:
    void SetUp() override {
        log = &septet_test::installMemoryLog(*scope);
        installStrings("tag\tes\ten\tfr\nplay\tJugar\tPlay\tJouer\n");
        // The factory captures this and reads debugSetting when the scene loads, so a change to
        // the field counts from the next startMainScene on.
        engine::world().registerScene("MainScene", [this] {
            auto canvas = std::make_unique<engine::Object>("Canvas");
            canvas->addComponent<App>().isDebugTarno = debugSetting;
            engine::Object& counter = canvas->addChild("TextCoins");
            canvas->addComponent<CoinsHelper>().TextCoins = &counter.addComponent<engine::Text>();
            std::vector<std::unique_ptr<engine::Object>> roots;
            roots.push_back(std::move(canvas));
            return roots;
        });
    }

    void startMainScene() {
        // The load is only requested here; applyPendingChanges carries it out and the tick gives
        // the new canvas its first frame. A failed ASSERT leaves this helper only, not the calling
        // test.
        ASSERT_TRUE(engine::world().loadScene("MainScene"));
        engine::world().applyPendingChanges();
        engine::world().tick(1.0f / 60);
    }
    std::string counterText() const {
        return engine::world().findPath("Canvas/TextCoins")->getComponent<engine::Text>()->text();
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    bool debugSetting = true;
};

TEST_F(AppTest, FreshInstallStoresSpanishMarksTheFirstRunAndPaysTheGrant) {
    startMainScene();
    auto& prefs = engine::prefs();
    EXPECT_EQ(prefs.getString("IDIOMA"), "es");
    EXPECT_EQ(prefs.getInt("isFirstTime1"), 1);
    EXPECT_EQ(prefs.getInt("firts_time_coins_1"), 1);
    EXPECT_EQ(CoinsHelper::getCoins(), 250);
    EXPECT_EQ(counterText(), "250");
    // Storing the language also loaded the Spanish texts.
    EXPECT_EQ(Idioma::getText("play"), "Jugar");
}

// A start killed halfway pays the grant and marks it, or does neither.
TEST_F(AppTest, TheStartGrantAndItsFlagAreOneWrite) {
    auto store = std::make_unique<septet_test::RecordingPreferenceStore>();
    // The reference is taken before the store moves into the context, which owns it from then on.
    auto& recorder = *store;
    engine::ctx().setPrefs(std::move(store));
    startMainScene();
    const std::set<std::string> write = recorder.writeOf("game_coins");
    EXPECT_EQ(write.count("firts_time_coins_1"), 1u) << "the coins and the flag went in separate writes";
    EXPECT_EQ(CoinsHelper::getCoins(), 250);
}

TEST_F(AppTest, LaterStartsPayNothingMore) {
    startMainScene();
    CoinsHelper::downCoins(40);
    startMainScene();
    // 250 - 40 = 210; a second grant would have made it 460.
    EXPECT_EQ(CoinsHelper::getCoins(), 210);
    EXPECT_EQ(counterText(), "210");
}

TEST_F(AppTest, StoredLanguageIsKept) {
    engine::prefs().setString("IDIOMA", "fr");
    startMainScene();
    EXPECT_EQ(Idioma::getIdioma(), "fr");
    EXPECT_EQ(Idioma::getText("play"), "Jouer");
}

TEST_F(AppTest, GrantFlagAloneDecidesThePayment) {
    // A device that got the grant under an older first-run key.
    engine::prefs().setInt("firts_time_coins_1", 1);
    startMainScene();
    // isFirstTime1 is still unset at this start, yet nothing is paid, so the two flags work
    // independently.
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    EXPECT_EQ(engine::prefs().getInt("isFirstTime1"), 1);
}

TEST_F(AppTest, DebugSettingOffSilencesLogs) {
    debugSetting = false;
    startMainScene();
    EXPECT_FALSE(Logs::isDebug());
    Logs::info("hidden");
    Logs::error("hidden");
    EXPECT_EQ(log->count("hidden"), 0u);

    // Switching back on shows that each start applies the setting anew.
    debugSetting = true;
    startMainScene();
    EXPECT_TRUE(Logs::isDebug());
}

TEST_F(AppTest, FlagsReadBackWhatWasSaved) {
    struct Case {
        void (*save)(bool);
        bool (*isFirst)();
        const char* key;
    };
    const Case cases[] = {
        {App::saveFirstTime, App::isFirstTime, "isFirstTime1"},
        {App::saveFirstCoins, App::isFirstCoins, "firts_time_coins_1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The stored value means "already happened": a missing key or 0 reads as first, and 1
        // reads as not first.
        EXPECT_TRUE(c.isFirst());
        c.save(true);
        EXPECT_EQ(engine::prefs().getInt(c.key), 1);
        EXPECT_FALSE(c.isFirst());
        c.save(false);
        EXPECT_EQ(engine::prefs().getInt(c.key), 0);
        EXPECT_TRUE(c.isFirst());
    }
}

}  // namespace
