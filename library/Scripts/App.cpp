#include "library/Scripts/App.h"

#include "engine/core/Context.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Coins/CoinsHelper.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"

bool App::isFirstTime() { return engine::prefs().getInt(AppParams::firtsTime, 0) == 0; }

void App::saveFirstTime(bool firtsTime) { engine::prefs().setInt(AppParams::firtsTime, firtsTime ? 1 : 0); }

bool App::isFirstCoins() { return engine::prefs().getInt(AppParams::firtsTimeCoins, 0) == 0; }

void App::saveFirstCoins(bool firtsCoins) { engine::prefs().setInt(AppParams::firtsTimeCoins, firtsCoins ? 1 : 0); }

void App::onCreate() {
    Logs::isDebug = isDebugTarno;
    // The device's own language is not consulted: Spanish until the player
    // chooses another.
    if (!Idioma::isSavedIdioma()) Idioma::saveIdioma(Idioma::SPANISH);
}

void App::onStart() {
    if (isFirstTime()) saveFirstTime(true);
    if (isFirstCoins()) {
        // The flag goes first so that the grant is never paid twice.
        saveFirstCoins(true);
        CoinsHelper::upCoins(startCoins);
    }
}
