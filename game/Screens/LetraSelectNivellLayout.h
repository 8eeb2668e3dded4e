#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

// "LetraSelectNivell": level selection. The object paths scripts use are
// listed at the top of LetraSelectNivellLayout.cpp.
namespace LetraSelectNivellLayout {

// The template of one level entry, instantiated by NivellsScene.
inline const std::string entryTemplate = "NivellPrefab";

std::vector<std::unique_ptr<engine::Object>> build();
std::unique_ptr<engine::Object> buildEntry();

}  // namespace LetraSelectNivellLayout
