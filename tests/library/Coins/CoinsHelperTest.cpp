/*
 * Checks the coin balance kept under "game_coins" and the on-screen counter that follows it.
 * upCoins and downCoins store the balance and refresh the counter, while saveCoins only stores and
 * leaves the refresh to updateCoins. One static reference names the counter to refresh, and the
 * screen opened last takes it over. The upCoins overload that takes a component also shows a
 * toast.
 */
#include "library/Scripts/Coins/CoinsHelper.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"

namespace {

class CoinsHelperTest : public ::testing::Test {
protected:
    // A screen root carrying a CoinsHelper with its counter; returns the
    // counter widget.
    engine::Text& openCounterScreen(const std::string& name) {
        auto root = std::make_unique<engine::Object>(name);
        auto& counter = root->addChild("TextCoins").addComponent<engine::Text>();
        root->addComponent<CoinsHelper>().TextCoins = &counter;
        // Moving the unique_ptr does not move the object, so the counter reference stays valid for
        // as long as the root lives.
        engine::world().addRoot(std::move(root));
        return counter;
    }
    static std::string toastText() {
        engine::Object* label = engine::world().findPath("CanvasToast/Toast/TextToast");
        // The placeholder keeps a missing toast apart from one with any text, and spares the tests
        // a null check.
        return label ? label->getComponent<engine::Text>()->text() : "<no toast>";
    }

    engine::ScopedContext scope;
};

TEST_F(CoinsHelperTest, FreshInstallHasNoCoins) {
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    // Reading the balance gives 0 without creating the key.
    EXPECT_FALSE(engine::prefs().hasKey("game_coins"));
}

TEST_F(CoinsHelperTest, NewCounterShowsTheStoredBalance) {
    engine::prefs().setInt("game_coins", 73);
    EXPECT_EQ(openCounterScreen("Menu").text(), "73");
}

TEST_F(CoinsHelperTest, AddingStoresAndRefreshesOnlyForPositiveAmounts) {
    engine::Text& counter = openCounterScreen("Menu");
    CoinsHelper::upCoins(250);
    EXPECT_EQ(CoinsHelper::getCoins(), 250);
    EXPECT_EQ(counter.text(), "250");
    // A negative amount is ignored, not subtracted, so upCoins cannot be used to spend.
    for (int amount : {0, -5}) {
        SCOPED_TRACE(amount);
        CoinsHelper::upCoins(amount);
        EXPECT_EQ(CoinsHelper::getCoins(), 250);
    }
}

TEST_F(CoinsHelperTest, HaveCoinsIncludesTheWholeBalance) {
    CoinsHelper::saveCoins(20);
    EXPECT_TRUE(CoinsHelper::haveCoins(20));
    EXPECT_FALSE(CoinsHelper::haveCoins(21));
    EXPECT_TRUE(CoinsHelper::haveCoins(0));
}

TEST_F(CoinsHelperTest, SpendingTheWholeBalanceShowsZero) {
    engine::Text& counter = openCounterScreen("Menu");
    CoinsHelper::upCoins(40);
    CoinsHelper::downCoins(40);
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
    EXPECT_EQ(counter.text(), "0");
    // No check of its own: callers ask haveCoins first.
    CoinsHelper::downCoins(5);
    EXPECT_EQ(counter.text(), "-5");
}

TEST_F(CoinsHelperTest, SavingDoesNotRefreshTheCounter) {
    engine::Text& counter = openCounterScreen("Menu");
    CoinsHelper::saveCoins(99);
    // The "0" dates from the opening of the screen, when nothing was stored.
    EXPECT_EQ(counter.text(), "0");
    CoinsHelper::updateCoins();
    EXPECT_EQ(counter.text(), "99");
}

TEST_F(CoinsHelperTest, LastOpenedCounterFollowsTheBalance) {
    engine::Text& first = openCounterScreen("Menu");
    engine::Text& second = openCounterScreen("Levels");
    CoinsHelper::upCoins(10);
    // The first counter is still on screen but keeps its old text, because the second screen took
    // over the reference.
    EXPECT_EQ(first.text(), "0");
    EXPECT_EQ(second.text(), "10");

    engine::world().destroy(*engine::world().findPath("Levels"));
    engine::world().applyPendingChanges();
    // The reference empties with its counter and does not fall back to the first one. The next two
    // calls run with no counter at all and still store 10 + 5 - 1 = 14.
    EXPECT_FALSE(CoinsHelper::textCoinsStatic);
    CoinsHelper::upCoins(5);
    CoinsHelper::downCoins(1);
    EXPECT_EQ(CoinsHelper::getCoins(), 14);
    EXPECT_EQ(first.text(), "0");
}

TEST_F(CoinsHelperTest, BalanceStopsAtTheLimitsOfItsRange) {
    CoinsHelper::saveCoins(std::numeric_limits<int>::max() - 5);
    // The plain sum would pass the largest int by 5, so the balance stops at the limit instead of
    // wrapping to a negative number.
    CoinsHelper::upCoins(10);
    EXPECT_EQ(CoinsHelper::getCoins(), std::numeric_limits<int>::max());
    CoinsHelper::saveCoins(std::numeric_limits<int>::min() + 5);
    CoinsHelper::downCoins(10);
    EXPECT_EQ(CoinsHelper::getCoins(), std::numeric_limits<int>::min());
    CoinsHelper::saveCoins(0);
    // The smallest int has no positive counterpart in int, so negating the amount first would
    // overflow. The true result, 0 - min, is max + 1 and is held at max.
    CoinsHelper::downCoins(std::numeric_limits<int>::min());
    EXPECT_EQ(CoinsHelper::getCoins(), std::numeric_limits<int>::max());
}

// A reward shows its toast and adds the coins; one of nothing still shows
// its toast; one paid while another's toast shows is paid, under the first.
TEST_F(CoinsHelperTest, RewardsShowAToastAndAddTheCoins) {
    struct Case {
        std::vector<int> rewards;
        std::string toast;
        int coins;
    };
    const std::vector<Case> cases = {
        {{20}, "+ 20", 20},
        {{0}, "+ 0", 0},
        {{10, 15}, "+ 10", 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast + " then " + std::to_string(c.rewards.size() - 1) + " more");
        engine::ScopedContext fresh;
        registerCanvasToastTemplate(engine::world());
        openCounterScreen("Menu");
        auto& runner = *engine::world().findPath("Menu")->getComponent<CoinsHelper>();
        // The rewards follow each other without a tick, so the toast of the first is still there
        // when the second is paid. For {10, 15} the text stays "+ 10" while the balance reaches
        // 25.
        for (int reward : c.rewards) CoinsHelper::upCoins(runner, reward);
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(CoinsHelper::getCoins(), c.coins);
    }
}

}  // namespace
