/*
 * Plays the coin packet of the daily grant as a timed routine. onStart writes the amount and
 * starts launchCoins, which spawns a coin per step through launchOne, then hides the packet and
 * widens the message. Payment travels with each coin as its pay callback.
 */
#include "library/Scripts/Coins/CoinsEffect.h"

#include "engine/core/Context.h"
#include "library/Scripts/Coins/DailyCoinsManager.h"
#include "library/Scripts/Coins/FlyingCoin.h"
#include "library/Scripts/MotionSetting.h"

void CoinsEffect::onStart() {
    if (engine::Text* counter = textCoinDown.get()) counter->setText("+" + std::to_string(DailyCoinsManager::coinsToUp));
    startRoutine(launchCoins());
}

engine::Routine CoinsEffect::launchCoins() {
    co_await engine::waitSeconds(firstLaunchSeconds);
    for (int i = 0; i < DailyCoinsManager::coinsToUp; ++i) {
        // Checked for each coin, since the start object may go while the routine waits.
        if (engine::Object* start = coinsNewCoins.get()) launchOne(*start);
        co_await engine::waitSeconds(launchIntervalSeconds);
    }
    // For 10 coins the packet goes after about 1 + 10 * 0.15 + 0.2 = 2.7 seconds.
    co_await engine::waitSeconds(packetHideSeconds);
    if (engine::Object* packet = paquetCoin.get()) packet->setActive(false);
    if (engine::Object* text = message.get()) {
        text->transform().localPosition.x = 0.0f;
        // A card 600 wide leaves the message 600 - 2 * 40 = 520.
        text->transform().size.x = gameObject().transform().size.x - 2.0f * messageMargin;
    }
}

void CoinsEffect::launchOne(engine::Object& start) {
    engine::Object* coin = engine::world().instantiate(coinEffectPref, &start);
    if (!coin) return;  // logged by the world; the grant pays it when hidden
    auto* flying = coin->getComponent<FlyingCoin>();
    if (!flying) {
        engine::log().write(engine::LogLevel::Error, "The coin template '" + coinEffectPref + "' has no flying coin");
        engine::world().destroy(*coin);
        return;
    }
    coin->transform().localScale = start.transform().localScale;
    coin->setWorldPosition(start.worldPosition());
    // Without motion a coin lands as it is launched.
    flying->timeTakenDuringLerp = MotionSetting::reduced() ? 0.0f : flightSeconds;
    flying->endGameObject = coinsUpMeter;
    flying->textDown = textCoinDown;
    // An empty payCoin must not overwrite the coin's own way of paying.
    if (payCoin) flying->pay = payCoin;
    flying->StartLerping();
}
