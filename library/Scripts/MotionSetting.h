#pragma once

#include <string>

// Whether the game moves things on screen: pops, pulses, flying coins,
// entrances and the sliding menu. With motion reduced they appear in
// place at once. The player's choice is kept in the preference store;
// until there is one, the host's setting holds (a page follows the
// browser's prefers-reduced-motion, the desktop moves).
class MotionSetting {
public:
    inline static const std::string key = "reduce_motion";

    static bool reduced();
    static void setReduced(bool reduced);
};
