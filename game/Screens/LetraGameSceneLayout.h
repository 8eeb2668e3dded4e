#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

// "LetraGameScene": the board of one level.
namespace LetraGameSceneLayout {
std::vector<std::unique_ptr<engine::Object>> build();
}
