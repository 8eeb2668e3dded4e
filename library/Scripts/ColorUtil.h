#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Button.h"

// Colour helpers shared by the dialogs, the word field and the timer.
class ColorUtil {
public:
    // "RRGGBB" or "RRGGBBAA", with any "0x" and "#" ignored. Text that is
    // not six or eight hexadecimal digits gives opaque white.
    static engine::Color hexToColor(std::string hex);
    // Normal, selected and disabled `c`; highlighted and pressed are `c`
    // darkened by 0.04 and 0.22.
    static void setColorToButton(engine::Color c, engine::Button& b);
    // Selected and disabled both take `dc`; multiplier and fade stay.
    static void setColorsToButton(engine::Color nc, engine::Color hc, engine::Color pc, engine::Color dc,
                                  engine::Button& b);
};
