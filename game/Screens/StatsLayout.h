#pragma once

#include "engine/core/Object.h"

// The menu's statistics of the daily puzzle: its button and its dialog.
// Paths (under Canvas):
//   ButtonStats                                   opens the dialog: a round button with a bar chart (Chart)
//   Dialogs/DialogStats/Body                      the dialog, hidden (StatsView, Layer)
//   .../Body/Card/Title, TextLanguage             "statistics" and the current language
//   .../Body/Card/Played/Value, Streak/Value, Best/Value
//                                                 days played, the current and the best streak
//   .../Body/Card/Week/Day0..Day6                 today first: TextDate and TextRank ("–" when not played)
//   .../Body/Card/ButtonClose                     hides Body (as the back key does)
namespace StatsLayout {

// The button, under the dialogs that are drawn over it.
engine::Object& addButton(engine::Object& canvas);
// The dialog, in the menu's room for dialogs; `button` opens it.
void build(engine::Object& button, engine::Object& dialogs);

}  // namespace StatsLayout
