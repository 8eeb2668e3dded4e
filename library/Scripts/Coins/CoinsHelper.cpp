/*
 * Keeps the coin balance in the preferences and mirrors it in one shared on-screen counter.
 * upCoins and downCoins read the stored value, clamp the result, save it and then refresh the
 * counter.
 */
#include "library/Scripts/Coins/CoinsHelper.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Context.h"
#include "library/Scripts/Util.h"

namespace {

constexpr float toastSeconds = 1.5f;

// The balance is a 32-bit integer: a sum beyond its range stops at the
// limit instead of wrapping round to the other sign.
int clampedBalance(std::int64_t value) {
    constexpr std::int64_t lowest = std::numeric_limits<int>::min();
    constexpr std::int64_t highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

}  // namespace

int CoinsHelper::getCoins() { return engine::prefs().getInt(gameCoins, 0); }

void CoinsHelper::saveCoins(int coins) { engine::prefs().setInt(gameCoins, coins); }

void CoinsHelper::upCoins(int coins) {
    if (coins < 1) return;
    // Widened to 64 bits before adding: 2147483640 + 10 would overflow an int, but here it stops
    // at 2147483647.
    saveCoins(clampedBalance(std::int64_t{getCoins()} + coins));
    updateCoins();
}

void CoinsHelper::upCoins(engine::Component& mb, int coins) {
    Util::showToastWhenNothingIsOpen(mb, "+ " + std::to_string(coins), toastSeconds, "coin");
    upCoins(coins);
}

void CoinsHelper::downCoins(int coins) {
    // The clamp guards only the integer range: a balance of 5 less 10 is stored as -5.
    saveCoins(clampedBalance(std::int64_t{getCoins()} - coins));
    updateCoins();
}

bool CoinsHelper::haveCoins(int coins) { return getCoins() >= coins; }

void CoinsHelper::updateCoins() {
    // With no counter on screen the balance is still saved; the next CoinsHelper created shows it.
    if (engine::Text* counter = textCoinsStatic.get()) counter->setText(std::to_string(getCoins()));
}

void CoinsHelper::onCreate() {
    textCoinsStatic = TextCoins;
    updateCoins();
}
