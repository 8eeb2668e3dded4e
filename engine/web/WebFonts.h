#pragma once

namespace engine {

// The game's typeface in the page: DejaVu Sans regular and bold, the files
// the desktop uses cut to the game's characters (WOFF2, built with the
// site), fetched from the site's fonts/ folder and registered
// once with the page's font set. Text is measured and drawn only once
// they are in (or failed, when the browser's own sans-serif stands in).
class WebFonts {
public:
    static constexpr const char* regularUrl = "fonts/DejaVuSans.woff2";
    static constexpr const char* boldUrl = "fonts/DejaVuSans-Bold.woff2";

    // Starts fetching both, or takes the faces the page started loading;
    // the frame loop is woken when they are in.
    static void load();
    // True once both have loaded or failed (failures are in the log).
    static bool settled();
};

}  // namespace engine
