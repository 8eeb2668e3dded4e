#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

// "MainScene": the menu the game opens on.
namespace MainSceneLayout {
std::vector<std::unique_ptr<engine::Object>> build();
}
