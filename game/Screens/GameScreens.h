#pragma once

#include "engine/core/World.h"

// Registers every screen and template of the game with the world.
namespace GameScreens {
void registerAll(engine::World& world);
}
