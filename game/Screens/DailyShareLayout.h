#pragma once

#include "engine/core/Object.h"

// The daily board's share button, right of the board:
//   Canvas/ButtonShare        DailyShare; shown only on the daily board
//   Canvas/ButtonShare/Icon   its picture, an arrow out
namespace DailyShareLayout {

void build(engine::Object& canvas);

}  // namespace DailyShareLayout
