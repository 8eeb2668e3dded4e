/*
 * Turns a pointer release on the object into a change of scene.
 */
#include "game/Scripts/ButtonPressEventTrigger.h"

#include "library/Scripts/SceneManagerTarno.h"

void ButtonPressEventTrigger::onPointerUp() { SceneManagerTarno::openSceneStatic(SceneName); }
