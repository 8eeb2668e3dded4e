#include "game/Screens/GameScreens.h"

#include "game/Screens/LetraGameFinishSceneLayout.h"
#include "game/Screens/LetraGameSceneLayout.h"
#include "game/Screens/LetraSelectNivellLayout.h"
#include "game/Screens/MainSceneLayout.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"

namespace GameScreens {

void registerAll(engine::World& world) {
    world.registerScene("MainScene", MainSceneLayout::build);
    world.registerScene("LetraSelectNivell", LetraSelectNivellLayout::build);
    world.registerTemplate(LetraSelectNivellLayout::entryTemplate, LetraSelectNivellLayout::buildEntry);
    world.registerScene("LetraGameScene", LetraGameSceneLayout::build);
    world.registerScene("LetraGameFinishScene", LetraGameFinishSceneLayout::build);
    registerCanvasToastTemplate(world);
}

}  // namespace GameScreens
