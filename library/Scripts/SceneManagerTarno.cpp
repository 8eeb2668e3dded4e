/*
 * Sends every screen change through openSceneStatic, which asks the engine's world to load a scene
 * by name; the other methods only pick the name, and openSceneSelectNivell also asks for an
 * interstitial before it does.
 */
#include "library/Scripts/SceneManagerTarno.h"

#include "engine/core/Context.h"
#include "library/Scripts/Ads/FullBanner.h"

namespace {
constexpr const char* kSelectNivellScene = "LetraSelectNivell";
constexpr const char* kGameScene = "LetraGameScene";
}  // namespace

void SceneManagerTarno::openSceneStatic(const std::string& scene) { engine::world().loadScene(scene); }

void SceneManagerTarno::openSceneGameNivell() { openSceneStatic(kGameScene); }

void SceneManagerTarno::openScene(const std::string& scene) { openSceneStatic(scene); }

void SceneManagerTarno::openSceneSelectNivell() {
    // The ad, when there is one, shows over the screen change.
    FullBanner::showInterstitial();
    openSceneStatic(kSelectNivellScene);
}

void SceneManagerTarno::openSceneGame(int /*gameMode*/) { openSceneStatic(kGameScene); }
