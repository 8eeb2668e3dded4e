#pragma once

#include "engine/core/Object.h"
#include "game/Scripts/HowToPlay.h"

// The "How to play" card, "DialogHowToPlay" under the given parent:
//   DialogHowToPlay                       HowToPlay; always shown
//   DialogHowToPlay/Body                  the shade and the card, hidden while closed (Layer)
//   .../Body/Card/Title                   "how_to_play"
//   .../Body/Card/Board/Letter0..Letter6  a small board, the required letter in the middle
//   .../Body/Card/Rule1..Rule3            the rules, one a line
//   .../Body/Card/ButtonOK                closes the card (as the back key does)
namespace HowToPlayLayout {
void build(engine::Object& parent, HowToPlay::Where where);
}
