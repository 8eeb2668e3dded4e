#pragma once

#include <string>

// Whether the game is drawn in the palette's high-contrast theme. The
// player's choice is kept in the preference store; until there is one,
// the host's setting holds (a page follows the browser's
// prefers-contrast: more, the desktop draws the game's own colours).
class ContrastSetting {
public:
    inline static const std::string key = "high_contrast";

    static bool high();
    // Stores the choice and draws in it: the open screen is built again.
    static void setHigh(bool high);
    // Gives the palette the stored theme, and tells the host (before each
    // screen is built).
    static void apply();
};
