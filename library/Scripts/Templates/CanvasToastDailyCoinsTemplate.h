#pragma once

#include <string>

namespace engine {
class World;
}

// Registers the daily-coins toast "CanvasToastDailyCoins": a full-screen
// canvas with a dark card "Toast" near the top holding the message
// "TextToast", the coin packet "PaquetCoin" with its counter
// "TextCoinDown", the coins' start point "NewCoins" and the CoinsEffect
// that launches coins made from coinTemplate. The canvas and the card carry
// the tag "Toast".
void registerCanvasToastDailyCoinsTemplate(engine::World& world, const std::string& coinTemplate);
