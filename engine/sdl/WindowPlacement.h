#pragma once

#include <optional>
#include <vector>

#include "engine/services/PreferenceStore.h"

namespace engine {

// A rectangle of the desktop in points: a display's usable area.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Where the desktop window lies, how large it is and whether it fills the
// screen, kept in the preference store from one run to the next.
struct WindowPlacement {
    // The smallest window, either way round.
    static constexpr int smallest = 270;

    int x = 0;  // the top-left corner, in points
    int y = 0;
    int width = 0;  // points
    int height = 0;
    bool fullScreen = false;

    // A window for a display with that usable area, centred on it: on a
    // landscape display (or an unknown one) 16:9, 1280 x 720 or as much of
    // 9/10 of the area as holds it; on a portrait one 9:16, 540 x 960 or
    // likewise less.
    static WindowPlacement fitting(const ScreenArea& usable);
    // Centred on the display, of that size.
    static WindowPlacement centred(const ScreenArea& usable, int width, int height);

    // The placement of the last run, made to fit the displays as they are
    // now: on the display it overlaps most, shrunk to that display's
    // usable area and moved within it; none when nothing (or nothing
    // usable) was kept, or no display is known.
    static std::optional<WindowPlacement> remembered(const PreferenceStore& store,
                                                     const std::vector<ScreenArea>& displays);
    // Keeps it for the next run, all of it in one write.
    void remember(PreferenceStore& store) const;
};

}  // namespace engine
