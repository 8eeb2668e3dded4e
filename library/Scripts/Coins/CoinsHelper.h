#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// The coin balance in the preferences, and the on-screen counter that
// follows it. A screen that shows the balance carries a CoinsHelper; the
// last one created is the counter that balance changes refresh.
class CoinsHelper : public engine::Component {
public:
    // Preference key of the balance.
    inline static const std::string gameCoins = "game_coins";
    // The counter refreshed by balance changes; empty once its screen closes.
    inline static engine::Ref<engine::Text> textCoinsStatic;

    engine::Ref<engine::Text> TextCoins;

    static int getCoins();
    // Stores the balance as given, without refreshing the counter.
    static void saveCoins(int coins);
    // Adds a positive amount; 0 or less changes nothing.
    static void upCoins(int coins);
    // Shows "+ coins" as a toast run by mb, then adds them.
    static void upCoins(engine::Component& mb, int coins);
    // No check: callers ask haveCoins first.
    static void downCoins(int coins);
    static bool haveCoins(int coins);
    static void updateCoins();

protected:
    void onCreate() override;
};
