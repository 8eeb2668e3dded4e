#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/Raster.h"

// The game's own pictures, painted from shapes: the app icon, the coin,
// the trumpet of the fanfare, the sound switch, the side menu's button
// and the flags of the language buttons.
class PictureBook {
public:
    static std::vector<std::string> names();
    // Paints NAME.png into the folder; false for an unknown name or a
    // file that cannot be written.
    static bool write(const std::string& name, const std::filesystem::path& folder);

private:
    static Raster paint(const std::string& name, bool& known);
    static Raster icon();
    static Raster coin();
    static Raster trumpet();
    static Raster sound(bool on);
    static Raster menu();
    static Raster flag(const std::string& language);
    static void flagStripes(Raster& r, const Shape& cloth, const std::string& language);
    static void unionFlag(Raster& r, const Shape& cloth);
    static void portugueseFlag(Raster& r, const Shape& cloth);
};
