#pragma once

#include "engine/core/Object.h"

// "LetraSelectNivell" on a wide screen: today's puzzle, the archive and
// the random level on the left, the list of levels as tall as the screen
// on the right.
namespace LetraSelectNivellWideLayout {
// Moves the parts of level selection built for a phone
// (LetraSelectNivellLayout.h) to their wide places.
void arrange(engine::Object& canvas);
}
