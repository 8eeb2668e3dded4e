#include "game/Screens/GameScreens.h"

#include "game/Screens/MainSceneLayout.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"

namespace GameScreens {

void registerAll(engine::World& world) {
    world.registerScene("MainScene", MainSceneLayout::build);
    registerCanvasToastTemplate(world);
}

}  // namespace GameScreens
