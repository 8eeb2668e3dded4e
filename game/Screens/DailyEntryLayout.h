#pragma once

#include "engine/core/Object.h"

// The daily puzzle's part of level selection, under the title: "Today's
// puzzle" and the archive of the last seven days. Paths (under Canvas):
//   Daily                                today's entry (DailyEntry, Button); a tap opens today's board
//   Daily/Title, Daily/TextDate          "daily_puzzle" and today's date
//   Daily/TextCount, Daily/TextRank      found / total and the rank reached
//   Daily/TextStreak                     the current streak ("Streak: 3")
//   Daily/Bar/Fill                       found / total (fill amount)
//   Archive                              DailyArchive
//   Archive/Title                        "daily_archive"
//   Archive/Day0..Day6                   the puzzle of 1 to 7 days ago, yesterday at the left as the
//                                        statistics list it first; each with TextDate (the short
//                                        date, on two lines where it needs them) and TextCount
namespace DailyEntryLayout {

// The top of the area the two take, in canvas units from the centre.
inline constexpr float top = 800.0f;
// Their bottom edge.
inline constexpr float bottom = 410.0f;

void build(engine::Object& canvas);
// Today's card alone, centred at (x, y): the menu's.
engine::Object& addToday(engine::Object& parent, float x, float y);

}  // namespace DailyEntryLayout
