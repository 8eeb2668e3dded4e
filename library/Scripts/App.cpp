#include "library/Scripts/App.h"

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

bool App::isFirstTime() { return engine::prefs().getInt(AppParams::firtsTime, 0) == 0; }

void App::saveFirstTime(bool firtsTime) { engine::prefs().setInt(AppParams::firtsTime, firtsTime ? 1 : 0); }

bool App::isFirstCoins() { return engine::prefs().getInt(AppParams::firtsTimeCoins, 0) == 0; }

void App::saveFirstCoins(bool firtsCoins) { engine::prefs().setInt(AppParams::firtsTimeCoins, firtsCoins ? 1 : 0); }

void App::onCreate() {
    Logs::setDebug(isDebugTarno);
    // The device's own language is not consulted: Spanish until the player
    // chooses another.
    if (!Idioma::isSavedIdioma()) Idioma::saveIdioma(Idioma::SPANISH);
}

void App::onStart() {
    // The flags and the grant are one write: a start killed halfway either
    // pays the grant and records it, or does neither and pays at the next.
    engine::PreferenceGroup group(engine::prefs());
    if (isFirstTime()) saveFirstTime(true);
    if (isFirstCoins()) {
        saveFirstCoins(true);
        CoinsHelper::upCoins(startCoins);
    }
}
