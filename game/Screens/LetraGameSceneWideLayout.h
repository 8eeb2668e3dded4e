#pragma once

#include "engine/core/Object.h"

// "LetraGameScene" on a wide screen: the letters, the word field and the
// buttons on the left; the score, the coins, the progress, the rank bar,
// a tall panel of found words and the hint grid on the right.
namespace LetraGameSceneWideLayout {
// Moves the parts of the board built for a phone (LetraGameSceneLayout.h)
// to their wide places; before the ads' parts are added.
void arrange(engine::Object& canvas);
}
