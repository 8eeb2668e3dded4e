#include "game/Screens/GameScreens.h"

#include "game/Screens/DailyCoinsLayout.h"
#include "game/Screens/DictionaryNoticeLayout.h"
#include "game/Screens/LetraGameFinishSceneLayout.h"
#include "game/Screens/LetraGameSceneLayout.h"
#include "game/Screens/LetraSelectNivellLayout.h"
#include "game/Screens/MainSceneLayout.h"
#include "game/Scripts/DictionaryGate.h"
#include "library/Scripts/ContrastSetting.h"
#include "library/Scripts/TextSizeSetting.h"
#include "library/Scripts/Templates/CanvasToastDailyCoinsTemplate.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"

namespace GameScreens {

namespace {

// A screen built in the stored theme and text size: a choice made since
// the last screen (in the side menu, or by a script) shows from the next
// one built.
engine::SceneFactory withSettings(engine::SceneFactory build) {
    return [build = std::move(build)] {
        ContrastSetting::apply();
        TextSizeSetting::apply();
        return build();
    };
}

}  // namespace

void registerAll(engine::World& world) {
    world.registerScene("MainScene", withSettings(MainSceneLayout::build));
    world.registerScene("LetraSelectNivell", withSettings(LetraSelectNivellLayout::build));
    world.registerTemplate(LetraSelectNivellLayout::entryTemplate, LetraSelectNivellLayout::buildEntry);
    world.registerScene("LetraGameScene", withSettings(LetraGameSceneLayout::build));
    world.registerScene("LetraGameFinishScene", withSettings(LetraGameFinishSceneLayout::build));
    registerCanvasToastTemplate(world);
    world.registerTemplate(DailyCoinsLayout::coinTemplate, DailyCoinsLayout::buildCoin);
    registerCanvasToastDailyCoinsTemplate(world, DailyCoinsLayout::coinTemplate);
    // The screens that read the dictionary wait for it where it is fetched.
    world.registerTemplate(DictionaryGate::templateName, DictionaryNoticeLayout::build);
    world.setSceneGate(DictionaryGate::allows);
}

}  // namespace GameScreens
