#pragma once

#include "engine/core/Component.h"

// Start-up of the app, placed on the first screen: applies the debug switch
// and the default language when created, and records the first run and
// pays the start grant once when its screen starts.
class App : public engine::Component {
public:
    static constexpr int startCoins = 250;

    // Applied with Logs::setDebug; while on, no banner is loaded either.
    bool isDebugTarno = true;

    static bool isFirstTime();
    static void saveFirstTime(bool firtsTime);
    static bool isFirstCoins();
    static void saveFirstCoins(bool firtsCoins);

protected:
    void onCreate() override;
    void onStart() override;
};
