#include "game/Scripts/HowToPlay.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/App.h"

// Before the menu's App marks the first run in its start.
void HowToPlay::onCreate() {
    engine::PreferenceStore& prefs = engine::prefs();
    if (where == Where::Menu) {
        if (App::isFirstTime()) prefs.setInt(dueKey, 1);
        return;
    }
    engine::Object* card = body.get();
    if (!card || prefs.getInt(dueKey, 0) == 0) return;
    prefs.setInt(dueKey, 0);
    card->setActive(true);
}
