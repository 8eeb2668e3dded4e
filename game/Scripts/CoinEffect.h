#pragma once

#include <string>

#include "engine/core/Math.h"
#include "library/Scripts/Coins/FlyingCoin.h"

// One coin of the daily grant in flight: from its launch it moves in a
// straight line at constant speed to where the coin meter was, then pays
// and goes. A coin with no flight time lands at once.
class CoinEffect : public FlyingCoin {
public:
    bool isLerping = false;

    void StartLerping() override;
    // The counter after one more launch: "+n" becomes "+(n-1)" and "+1"
    // becomes empty; a text that is no number after its "+" is dropped
    // stays as it is.
    static std::string countedDown(const std::string& text);

protected:
    // The flight itself, and the landing, at every fixed step.
    void onFixedUpdate() override;
    // Between fixed steps the coin is placed for the frame drawn, so that
    // it moves smoothly at any frame rate; it lands only at a fixed step.
    void onUpdate() override;

private:
    // Places the coin for the current game time; the share of the flight
    // done, limited to 0..1.
    float moveAlong();
    void land();

    engine::Vec3 startPosition_;
    engine::Vec3 endPosition_;
    double timeStartedLerping_ = 0.0;
};
