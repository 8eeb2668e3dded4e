/*
 * Plays the daily toast's CoinsEffect frame by frame and checks when its ten coins leave, how each
 * is set up and where the payment goes. showToast creates the toast and gives the effect its
 * meter, then ticks of a sixtieth of a second move the engine's time on. TestCoin records every
 * launch in a static list, which the tests compare with the expected timetable. Payment shows
 * either in the payCoin callback or in the balance kept by CoinsHelper.
 */
#include "library/Scripts/Coins/CoinsEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "library/Coins/TestCoin.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/MotionSetting.h"
#include "library/Scripts/Templates/CanvasToastDailyCoinsTemplate.h"
#include "support/MemoryLog.h"

namespace {

constexpr float frame = 1.0f / 60;

// The daily toast's packet on its own, launching stand-in coins at a meter.
class CoinsEffectTest : public ::testing::Test {
protected:
    // Everything here goes into the current context, so a test that opens a nested one calls this
    // again by hand. The toast is registered with TestCoin's template name, which makes it launch
    // the recording coin.
    void SetUp() override {
        log = &septet_test::installMemoryLog(engine::ctx());
        TestCoin::registerTemplate();
        registerCanvasToastDailyCoinsTemplate(engine::world(), TestCoin::templateName);
        auto meterRoot = std::make_unique<engine::Object>("Meter");
        meterRoot->transform().localPosition = {330, 860, 0};
        meter = &engine::world().addRoot(std::move(meterRoot));
    }

    CoinsEffect& showToast() {
        toast = engine::world().instantiate("CanvasToastDailyCoins");
        auto* effect = toast->getComponentInChildren<CoinsEffect>();
        effect->coinsUpMeter = meter;
        return *effect;
    }
    static void runFor(float seconds) {
        // Runs whole frames for as long as t is below seconds, so it may overshoot by about a
        // frame; zero seconds runs none.
        for (float t = 0; t < seconds; t += frame) engine::world().tick(frame);
    }
    std::string counter() const { return toast->find("Toast/TextCoinDown")->getComponent<engine::Text>()->text(); }
    bool packetShown() const { return toast->find("Toast/PaquetCoin")->activeSelf(); }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    engine::Object* meter = nullptr;
    engine::Object* toast = nullptr;
};

TEST_F(CoinsEffectTest, CounterShowsTheGrantBeforeTheFirstLaunch) {
    showToast();
    engine::world().tick(frame);
    EXPECT_EQ(counter(), "+10");
    // With the frame before it this makes about 0.97 s, still short of the first launch at 1.00 s.
    runFor(0.95f);
    EXPECT_TRUE(TestCoin::launches.empty());
    EXPECT_TRUE(packetShown());
}

// Launches at 1.00, 1.15 ... 2.35 s, each from the start point towards
// the meter with a flight of 0.3 s; the packet goes at 2.70 s.
TEST_F(CoinsEffectTest, TenCoinsLeaveAFifthOfASecondApartAndThePacketGoesAfterTheLast) {
    showToast();
    engine::world().tick(frame);  // the effect starts
    const double shown = engine::time().time();
    engine::Object& start = *toast->find("Toast/NewCoins");
    // An uneven scale, so that the check below shows each coin copying the start point's scale and
    // not just keeping a default.
    start.transform().localScale = {0.8f, 0.8f, 1.0f};
    double packetGone = -1;
    for (float t = 0; t < 3.2f; t += frame) {
        engine::world().tick(frame);
        if (packetGone < 0 && !packetShown()) packetGone = engine::time().time() - shown;
    }
    ASSERT_EQ(TestCoin::launches.size(), 10u);
    const engine::Text* text = toast->find("Toast/TextCoinDown")->getComponent<engine::Text>();
    for (std::size_t i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const TestCoin::Launch& launch = TestCoin::launches[i];
        const double expected = 1.0 + 0.15 * static_cast<double>(i);
        EXPECT_GE(launch.time - shown, expected - 1e-6);
        // A wait can end only on a frame, up to one frame late, and the delays add up from coin to
        // coin. The last coin, i = 9, is due at 2.35 s and is allowed ten frames, up to about 2.52
        // s.
        EXPECT_LT(launch.time - shown, expected + (static_cast<double>(i) + 1) * frame);
        if (i > 0) {
            EXPECT_NEAR(launch.time - TestCoin::launches[i - 1].time, 0.15, frame + 1e-6);
        }
        EXPECT_FLOAT_EQ(launch.flightSeconds, 0.3f);
        EXPECT_EQ(launch.target, meter);
        EXPECT_EQ(launch.counter, text);
        EXPECT_EQ(launch.parent, &start);
        EXPECT_EQ(launch.position, start.worldPosition());
        EXPECT_EQ(launch.scale, start.transform().localScale);
    }
    // Measured from the actual last launch and not from 2.70 s, so that the delay gathered over
    // ten launches does not count against the packet.
    EXPECT_GE(packetGone, TestCoin::launches.back().time - shown + 0.35 - 1e-6);
    EXPECT_LT(packetGone, TestCoin::launches.back().time - shown + 0.35 + 2 * frame);
    EXPECT_LT(packetGone, 3.5);
}

// Coins of a grant pay through it; coins of no grant pay one coin each.
TEST_F(CoinsEffectTest, WithMotionReducedEveryCoinLandsAsItIsLaunched) {
    MotionSetting::setReduced(true);
    showToast();
    runFor(3.0f);
    ASSERT_EQ(TestCoin::launches.size(), 10u);
    for (const TestCoin::Launch& launch : TestCoin::launches) EXPECT_EQ(launch.flightSeconds, 0.0f);
}

TEST_F(CoinsEffectTest, LandingCoinsPayThroughTheGrantWhenOneIsGiven) {
    for (bool throughGrant : {false, true}) {
        SCOPED_TRACE(throughGrant ? "grant" : "no grant");
        engine::ScopedContext fresh;
        // The new context starts with an empty balance and no templates, so the fixture is set up
        // again inside it. The two payments exclude each other: ten calls of payCoin leave the
        // balance at 0, and without it the balance reaches 10.
        SetUp();
        int paidThroughGrant = 0;
        CoinsEffect& effect = showToast();
        if (throughGrant) effect.payCoin = [&paidThroughGrant] { ++paidThroughGrant; };
        runFor(3.0f);
        EXPECT_EQ(paidThroughGrant, throughGrant ? 10 : 0);
        EXPECT_EQ(CoinsHelper::getCoins(), throughGrant ? 0 : 10);
    }
}

TEST_F(CoinsEffectTest, CoinsOfADestroyedToastNeverLand) {
    showToast();
    // The first coin leaves at 1.00 s at the earliest and flies for 0.3 s, so at 1.2 s something
    // is in the air and nothing has landed. Coins are children of the toast's start point and go
    // with it.
    runFor(1.2f);
    ASSERT_FALSE(TestCoin::launches.empty());
    engine::world().destroy(*toast);
    runFor(2.0f);
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
}

TEST_F(CoinsEffectTest, AMissingCoinTemplateIsLoggedAndLaunchesNothing) {
    CoinsEffect& effect = showToast();
    effect.coinEffectPref = "NoSuchCoin";
    runFor(3.0f);
    EXPECT_TRUE(TestCoin::launches.empty());
    // One entry for each of the ten launches: a failed launch does not stop the sequence, and the
    // packet is still hidden at the end.
    EXPECT_EQ(log->count("No template is named 'NoSuchCoin'"), 10u);
    EXPECT_FALSE(packetShown());
}

}  // namespace
