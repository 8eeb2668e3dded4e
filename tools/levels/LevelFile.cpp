/*
 * Turns levels into text and replaces the target in two stages: the whole text goes to a sibling
 * file first, which is then renamed over the target.
 */
#include "tools/levels/LevelFile.h"

#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {

std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) text += ',';
        text += items[i];
    }
    return text;
}

}  // namespace

std::string LevelFile::format(const std::vector<LevelPicker::Level>& levels) {
    std::string text;
    for (const LevelPicker::Level& level : levels) text += joined(level.letters) + ";" + joined(level.words) + "\n";
    return text;
}

void LevelFile::write(const fs::path& file, const std::vector<LevelPicker::Level>& levels) {
    fs::create_directories(file.parent_path());
    fs::path temp = file;
    temp += ".tmp";
    {
        // The stream has a block of its own so that it is flushed and closed before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << format(levels);
        if (!out) throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, file);
}
