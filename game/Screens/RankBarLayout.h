#pragma once

#include "engine/core/Object.h"

class CanvasGameLetra;

// The board's rank ladder (RankBar), in the completion bar's row, which it
// hides on the boards it shows on. Paths (under Canvas):
//   RankBar                         RankBar
//   RankBar/Track/Fill              the bar, filled up to the points of the list's words found
//   RankBar/Track/Mark0..Mark9      a mark per rank, evenly spaced
//   RankBar/Thresholds/Points0..9   the points each mark needs, under the even marks and over the odd
//   RankBar/TextRank                the current rank's name
//   RankBar/TextNext                what the next rank needs ("12 to Scholar")
//   RankBanner, RankBanner/Text     "New rank!  Reader", shown for a moment on reaching a rank
namespace RankBarLayout {

void build(engine::Object& canvas, CanvasGameLetra& game);

}  // namespace RankBarLayout
