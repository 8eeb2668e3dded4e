#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

// The daily coin grant: the first time the component is shown on a local
// calendar date, it owes the player coinsToUp coins and shows a toast whose
// coins fly to the coin meter. Each coin that lands pays one of them;
// hiding the component pays what is still owed, so the player ends exactly
// coinsToUp up whatever else the balance went through meanwhile. What is
// owed is stored with the grant's date and with every coin paid, so a game
// killed mid-flight pays the rest the next time the component is shown.
class DailyCoinsManager : public engine::Component {
public:
    // Preference key of the last grant's date: the decimal tick count
    // (100-ns intervals since 0001-01-01) of that local date at midnight.
    inline static const std::string dailyCoins = "dailyCoins";
    // Preference key of the coins granted and not paid yet.
    inline static const std::string dailyCoinsOwed = "dailyCoinsOwed";
    inline static const std::string textTag = "daily_coins";
    inline static const std::string toastTemplate = "CanvasToastDailyCoins";
    inline static const std::string toastTag = "Toast";
    static constexpr int coinsToUp = 10;
    static constexpr float toastSeconds = 3.5f;
    static constexpr std::int64_t ticksPerDay = 864'000'000'000;

    // The coin meter the coins head for; set up in the screen.
    engine::Ref<engine::Object> coinsUpMeter;

    // The tick count of today's local date at midnight.
    static std::int64_t todayTicks();
    static void saveTicks();
    // The stored tick count; 0 (no date) when none is stored or the stored
    // text is not a decimal number, which is logged.
    static std::int64_t getTicks();
    // The toast with its flying coins, unless another toast is showing.
    void showToast(const std::string& text, float seconds);

    // Coins of this component's grants not paid yet.
    int owedCoins() const { return owedCoins_; }
    // Pays one owed coin; nothing when nothing is owed.
    void payCoin();

protected:
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine closeToastsAfter(float seconds);
    // The grant's toast and its flying coins wait for the questions of a
    // start (the consent form, the sign-in question) to be answered, also
    // while they are still to open, and for nothing to be open over the
    // screen.
    engine::Routine showWhenQuestionsAreClosed(std::string text);
    static bool startQuestionsClosed();

    void setOwed(int coins);
    // Pays `coins` of what is owed, in one write with the balance.
    void pay(int coins);

    int owedCoins_ = 0;
    engine::Ref<engine::Object> toast_;
};
