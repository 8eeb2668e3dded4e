#pragma once

#include "engine/core/Object.h"

// "LetraGameFinishScene" on a wide screen: the trumpets, the
// congratulation, the letters and the score on the left, the buttons on
// the right.
namespace LetraGameFinishSceneWideLayout {
// Moves the parts of the finish screen built for a phone
// (LetraGameFinishSceneLayout.h) to their wide places.
void arrange(engine::Object& canvas);
}
