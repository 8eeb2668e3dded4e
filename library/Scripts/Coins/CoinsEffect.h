#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

// The coin packet of the daily-coins toast: once the toast is up it shows
// "+10", waits a second, then launches the grant's coins one by one from
// the packet to the coin meter, and hides the packet after the last,
// centring the message in the room it leaves.
class CoinsEffect : public engine::Component {
public:
    static constexpr float firstLaunchSeconds = 1.0f;
    static constexpr float launchIntervalSeconds = 0.15f;
    static constexpr float flightSeconds = 0.3f;
    static constexpr float packetHideSeconds = 0.2f;
    // The room left on each side of the centred message.
    static constexpr float messageMargin = 40.0f;

    // Template of one coin; it carries a FlyingCoin.
    std::string coinEffectPref;
    // Where the coins start; they become its children.
    engine::Ref<engine::Object> coinsNewCoins;
    // Where they fly to; given by the DailyCoinsManager.
    engine::Ref<engine::Object> coinsUpMeter;
    engine::Ref<engine::Object> paquetCoin;
    engine::Ref<engine::Text> textCoinDown;
    // The message beside the packet; centred on the card (its holder)
    // and given the card's width once the packet has gone.
    engine::Ref<engine::Object> message;
    // What each landing coin pays, set by the grant that launched the
    // coins; when empty each coin pays one coin itself.
    std::function<void()> payCoin;

protected:
    void onStart() override;

private:
    engine::Routine launchCoins();
    void launchOne(engine::Object& start);
};
