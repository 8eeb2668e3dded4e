/*
 * Flies a coin between two points of a small object tree and checks its path, its landing, the
 * coin it pays and the counter it lowers. SetUp builds the tree and runs one frame, so that the
 * coin has started before a case launches it. From there the cases advance the world frame by
 * frame and read the coin's position, the stored total or the counter's text.
 */
#include "game/Scripts/CoinEffect.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Context.h"
#include "library/Scripts/Coins/CoinsHelper.h"

namespace {

constexpr float frame = 1.0f / 60;

class CoinEffectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& toast = canvas->addChild("Toast");
        // Offsets add up down the tree: the coin starts at (-330, 660) in world space and the
        // meter stands at (330, 860), so a flight covers 660 across and 200 up.
        toast.transform().localPosition = {0, 660, 0};
        engine::Object& start = toast.addChild("NewCoins");
        start.transform().localPosition = {-330, 0, 0};
        engine::Object& meter = canvas->addChild("Meter");
        meter.transform().localPosition = {330, 860, 0};
        counter = &canvas->addChild("Counter").addComponent<engine::Text>();
        counter->setText("+10");
        coin = &start.addChild("Coin").addComponent<CoinEffect>();
        coin->endGameObject = &meter;
        coin->textDown = counter;
        engine::world().addRoot(std::move(canvas));
        engine::world().tick(frame);  // the coin starts
    }
    engine::Vec3 coinPosition() const { return coin->gameObject().worldPosition(); }
    // Looked up by path and not through `coin`, which points to nothing valid once the landed coin
    // is destroyed.
    bool coinGone() const { return engine::world().findPath("Canvas/Toast/NewCoins/Coin") == nullptr; }

    engine::ScopedContext scope;
    engine::Text* counter = nullptr;
    CoinEffect* coin = nullptr;
};

TEST_F(CoinEffectTest, FliesAStraightLineAtConstantSpeedThenPaysOneCoinAndGoes) {
    coin->timeTakenDuringLerp = 0.3f;
    CoinsHelper::saveCoins(7);
    coin->StartLerping();
    const double launched = engine::time().time();
    EXPECT_TRUE(coin->isLerping);
    double landed = -1;
    // The limit of 40 frames, about 0.67 s, ends the loop if the coin never lands; `landed` then
    // stays -1 and fails below.
    for (int i = 0; i < 40 && landed < 0; ++i) {
        engine::world().tick(frame);
        const double elapsed = engine::time().time() - launched;
        if (coinGone()) {
            landed = elapsed;
            break;
        }
        // Halfway, at 0.15 s, t is 0.5 and the coin should be at (0, 760).
        const float t = static_cast<float>(elapsed / 0.3);
        const engine::Vec3 at = coinPosition();
        EXPECT_NEAR(at.x, -330 + 660 * t, 0.01f) << elapsed;
        EXPECT_NEAR(at.y, 660 + 200 * t, 0.01f) << elapsed;
        EXPECT_EQ(CoinsHelper::getCoins(), 7) << elapsed;
    }
    EXPECT_GE(landed, 0.3 - 1e-6);
    EXPECT_LT(landed, 0.3 + 2 * frame);
    EXPECT_EQ(CoinsHelper::getCoins(), 8);
}

TEST_F(CoinEffectTest, ATargetThatMovesAfterTheLaunchIsNotFollowed) {
    coin->timeTakenDuringLerp = 0.3f;
    coin->StartLerping();
    coin->endGameObject->transform().localPosition = {0, 0, 0};
    // 17 frames are 0.283 s of 0.3 s, so the coin is still there, near (293, 849) on the old line.
    for (int i = 0; i < 17; ++i) engine::world().tick(frame);
    const engine::Vec3 at = coinPosition();
    EXPECT_GT(at.x, 250.0f);
    EXPECT_GT(at.y, 820.0f);
}

// A flight time of 0 used to divide 0 by 0: the coin never landed.
TEST_F(CoinEffectTest, NoFlightTimeLandsAtOnce) {
    coin->timeTakenDuringLerp = 0.0f;
    coin->StartLerping();
    EXPECT_FALSE(coin->isLerping);
    EXPECT_EQ(coinPosition(), (engine::Vec3{330, 860, 0}));
    EXPECT_EQ(CoinsHelper::getCoins(), 1);
    // This frame removes the landed coin and must not pay a second time.
    engine::world().tick(frame);
    EXPECT_TRUE(coinGone());
    EXPECT_EQ(CoinsHelper::getCoins(), 1);
}

TEST_F(CoinEffectTest, LaunchCountsTheCounterDown) {
    coin->StartLerping();
    EXPECT_EQ(counter->text(), "+9");
}

TEST_F(CoinEffectTest, CountingDown) {
    struct Case {
        const char* before;
        const char* after;
    };
    // Spaces and extra plus signs are dropped, text without a clean number comes back unchanged,
    // and 1 leaves an empty text instead of "+0".
    const Case cases[] = {
        {"+10", "+9"}, {"+2", "+1"}, {"+1", ""},   {"+ 5 ", "+4"}, {"++3", "+2"}, {"7", "+6"},
        {"", ""},      {"+", "+"},   {"abc", "abc"}, {"+1x", "+1x"}, {"+0", "+-1"},
    };
    for (const Case& c : cases) EXPECT_EQ(CoinEffect::countedDown(c.before), c.after) << "'" << c.before << "'";
}

}  // namespace
