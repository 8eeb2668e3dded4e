#pragma once

#include <string>

#include "engine/core/Component.h"

// Opens the app's screens by name; its instance operations are bound to
// buttons, the class-wide ones are called from code.
class SceneManagerTarno : public engine::Component {
public:
    // Replaces the shown screen with the one named `scene` at the end of
    // the frame.
    static void openSceneStatic(const std::string& scene);
    // The board; the mode and level played are the ones already stored.
    static void openSceneGameNivell();

    void openScene(const std::string& scene);
    // Level selection, with an interstitial asked for first.
    void openSceneSelectNivell();
    // The board. The argument is kept for the buttons bound to it; the mode
    // played is the stored one.
    void openSceneGame(int gameMode);
};
