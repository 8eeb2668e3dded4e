/*
 * Chooses a window's size and position from the displays' usable areas, and carries them through
 * the preference store. A first window comes from fitting, which sizes it and leaves the position
 * to centred. A later one comes from remembered, which reads what remember wrote and then picks a
 * display, shrinks the window and moves it, in that order.
 */
#include "engine/sdl/WindowPlacement.h"

#include <algorithm>

#include "engine/services/PreferenceGroup.h"

namespace engine {

namespace {

constexpr const char* keyX = "windowX";
constexpr const char* keyY = "windowY";
constexpr const char* keyWidth = "windowWidth";
constexpr const char* keyHeight = "windowHeight";
constexpr const char* keyFullScreen = "windowFullScreen";

// The shared area, 0 when they merely touch. Both sides are tested because two negative ones, from
// a window off a corner, would multiply to a positive area.
long overlap(const WindowPlacement& w, const ScreenArea& a) {
    const long across = std::min(w.x + w.width, a.x + a.width) - std::max(w.x, a.x);
    const long down = std::min(w.y + w.height, a.y + a.height) - std::max(w.y, a.y);
    return across > 0 && down > 0 ? across * down : 0;
}

}  // namespace

WindowPlacement WindowPlacement::centred(const ScreenArea& usable, int width, int height) {
    WindowPlacement placement;
    placement.width = width;
    placement.height = height;
    placement.x = usable.x + (usable.width - width) / 2;
    placement.y = usable.y + (usable.height - height) / 2;
    return placement;
}

WindowPlacement WindowPlacement::fitting(const ScreenArea& usable) {
    // Unknown, a display is taken to be landscape.
    const bool landscape = usable.width >= usable.height;
    // The game's shape: 16:9 one way or the other.
    const int longSide = landscape ? 1280 : 960;
    // Room for the title bar and the panel the desktop may keep.
    const int roomLong = (landscape ? usable.width : usable.height) * 9 / 10;
    const int roomShort = (landscape ? usable.height : usable.width) * 9 / 10;
    int along = longSide;
    // The short side's room is turned into a long side so that one minimum respects both. For 1366
    // x 768 the rooms are 1229 and 691; 691 * 16 / 9 is 1228, so the height decides and the window
    // is 1228 x 690.
    if (roomLong > 0 && roomShort > 0) along = std::min({longSide, roomLong, roomShort * 16 / 9});
    // A long side of at least 480 keeps the short one at 270 or more, even if that exceeds the
    // room.
    along = std::max(along, smallest * 16 / 9);
    const int across = along * 9 / 16;
    // Without a known area there is nothing to centre on, so x and y stay 0.
    if (usable.width <= 0 || usable.height <= 0) {
        WindowPlacement placement;
        placement.width = landscape ? along : across;
        placement.height = landscape ? across : along;
        return placement;
    }
    return centred(usable, landscape ? along : across, landscape ? across : along);
}

std::optional<WindowPlacement> WindowPlacement::remembered(const PreferenceStore& store,
                                                           const std::vector<ScreenArea>& displays) {
    if (!store.hasKey(keyWidth) || !store.hasKey(keyHeight) || displays.empty()) return std::nullopt;
    WindowPlacement p;
    p.x = store.getInt(keyX);
    p.y = store.getInt(keyY);
    p.width = store.getInt(keyWidth);
    p.height = store.getInt(keyHeight);
    p.fullScreen = store.getInt(keyFullScreen) != 0;
    if (p.width < smallest || p.height < smallest) return std::nullopt;
    // A display unplugged since leaves the window on the first one.
    const ScreenArea* best = &displays.front();
    // Strictly greater, so the earlier display wins a tie.
    for (const ScreenArea& area : displays)
        if (overlap(p, area) > overlap(p, *best)) best = &area;
    p.width = std::min(p.width, std::max(smallest, best->width));
    p.height = std::min(p.height, std::max(smallest, best->height));
    // Needs the width already shrunk. On a display at 1920 that is 1280 wide, an 800 wide window
    // at 3000 moves to 2400. The inner max keeps the upper bound from falling below the lower,
    // which std::clamp requires.
    p.x = std::clamp(p.x, best->x, std::max(best->x, best->x + best->width - p.width));
    p.y = std::clamp(p.y, best->y, std::max(best->y, best->y + best->height - p.height));
    return p;
}

void WindowPlacement::remember(PreferenceStore& store) const {
    PreferenceGroup together(store);
    store.setInt(keyX, x);
    store.setInt(keyY, y);
    store.setInt(keyWidth, width);
    store.setInt(keyHeight, height);
    store.setInt(keyFullScreen, fullScreen ? 1 : 0);
}

}  // namespace engine
