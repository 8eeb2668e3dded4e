#pragma once

#include <memory>
#include <vector>

#include "engine/core/Object.h"

// "LetraGameFinishScene": the finish screen of a completed level. The
// object paths scripts use are listed at the top of
// LetraGameFinishSceneLayout.cpp.
namespace LetraGameFinishSceneLayout {
std::vector<std::unique_ptr<engine::Object>> build();
}
