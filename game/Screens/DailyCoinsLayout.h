#pragma once

#include "engine/core/Object.h"

// The menu's daily coin grant: the DailyCoinsManager in "Canvas/DailyCoins",
// heading its coins for the coin meter.
namespace DailyCoinsLayout {
void build(engine::Object& dailyCoins, engine::Object& coinMeter);
}
