#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

// The menu's daily coin grant: the DailyCoinsManager in "Canvas/DailyCoins",
// heading its coins for the coin picture of the meter, and the coin that
// flies.
namespace DailyCoinsLayout {
inline const std::string coinTemplate = "CoinEffect";

void build(engine::Object& dailyCoins, engine::Object& coinMeter);
// One flying coin: the coin picture with a CoinEffect.
std::unique_ptr<engine::Object> buildCoin();
}  // namespace DailyCoinsLayout
