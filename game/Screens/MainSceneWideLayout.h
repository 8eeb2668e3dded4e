#pragma once

#include "engine/core/Object.h"

// "MainScene" on a wide screen: the title on the left, the buttons on the
// right, the top row's switches and coins in the canvas's corners.
namespace MainSceneWideLayout {
// Moves the parts of the menu built for a phone (MainSceneLayout.h) and
// the rooms that later parts fill; before those parts are built in them.
void arrange(engine::Object& canvas);
}
