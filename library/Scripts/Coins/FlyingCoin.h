#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Coins/CoinsHelper.h"

// A coin that a CoinsEffect launches towards the coin meter. The effect
// sets it up and calls StartLerping; how the coin moves and looks is the
// game's (its coin template carries a subclass).
class FlyingCoin : public engine::Component {
public:
    // Seconds from launch to arrival.
    float timeTakenDuringLerp = 0.2f;
    // Where the coin heads: the coin meter.
    engine::Ref<engine::Object> endGameObject;
    // The counter of coins still to launch; the coin counts it down.
    engine::Ref<engine::Text> textDown;
    // What an arriving coin pays: one coin, unless its launcher pays
    // through a grant of its own.
    std::function<void()> pay = [] { CoinsHelper::upCoins(1); };

    virtual void StartLerping() = 0;
};
