#pragma once

#include "engine/core/Object.h"

class CanvasGameLetra;

// The board's hint grid: its button beside the board and its panel over
// the board. Paths (under Canvas):
//   ButtonHintGrid                      opens the panel: a round button with a small grid (Icon)
//   HintGrid                            HintGridPanel
//   HintGrid/Body                       the shade and the card, hidden while closed (Layer)
//   HintGrid/Body/Card/Title            "hint_grid"
//   HintGrid/Body/Card/Grid/R0C0..R8C11 the table's cells (HintGridPanel), row R, column C
//   HintGrid/Body/Card/TextTotals       words, points and pangrams left
//   HintGrid/Body/Card/TextStarts       the two-letter starts, in alphabetical order
//   HintGrid/Body/Card/TextEmpty        "no_words_left", shown only when no word is left
//   HintGrid/Body/Card/ButtonClose      closes the panel (as the back key does)
namespace HintGridLayout {

void build(engine::Object& canvas, CanvasGameLetra& game);

}  // namespace HintGridLayout
