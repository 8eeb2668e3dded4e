#include "game/Screens/DailyCoinsLayout.h"

#include "engine/ui/Image.h"
#include "game/Scripts/CoinEffect.h"
#include "library/Scripts/Coins/DailyCoinsManager.h"

namespace DailyCoinsLayout {

void build(engine::Object& dailyCoins, engine::Object& coinMeter) {
    // The coins land on the meter's own coin rather than on its number.
    engine::Object* picture = coinMeter.find("ImageCoin");
    dailyCoins.addComponent<DailyCoinsManager>().coinsUpMeter = picture ? picture : &coinMeter;
}

std::unique_ptr<engine::Object> buildCoin() {
    auto coin = std::make_unique<engine::Object>("Coin");
    coin->transform().size = {80, 80};
    coin->addComponent<engine::Image>().setSprite("coin");
    coin->addComponent<CoinEffect>();
    return coin;
}

}  // namespace DailyCoinsLayout
