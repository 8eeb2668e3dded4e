#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/levels/LevelPicker.h"

// Writes a language's levels as the game's level resource: one line per
// level, the board's units joined by commas, a semicolon, the words joined
// by commas; UTF-8, each line ended by a line feed.
class LevelFile {
public:
    static std::string format(const std::vector<LevelPicker::Level>& levels);
    // Writes through a temporary file, so a failed run leaves the old file.
    static void write(const std::filesystem::path& file, const std::vector<LevelPicker::Level>& levels);
};
