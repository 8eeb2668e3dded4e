#pragma once

// The kind of level a board belongs to. Stored as its integer value under
// "gameMode", so the numbers are fixed.
enum class GameMode : int {
    Predefinit = 0,  // a predefined level of the level resource
    Random = 1,      // the current random level of the language
    Daily = 2,       // the daily puzzle of a date (DailyPuzzle)
    New = 3,         // seven freshly drawn letters; nothing is stored
};
