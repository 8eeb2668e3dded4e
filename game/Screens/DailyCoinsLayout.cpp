#include "game/Screens/DailyCoinsLayout.h"

namespace DailyCoinsLayout {

void build(engine::Object& /*dailyCoins*/, engine::Object& /*coinMeter*/) {}

}  // namespace DailyCoinsLayout
