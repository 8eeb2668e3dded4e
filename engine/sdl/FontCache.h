#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/TextMetrics.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// The game's typeface, DejaVu Sans (regular and bold), opened once per
// pixel size. It covers every letter of the game's languages, Cyrillic
// included.
class FontCache : public TextMetrics {
public:
    static constexpr const char* regularFile = "DejaVuSans.ttf";
    static constexpr const char* boldFile = "DejaVuSans-Bold.ttf";

    // Where the fonts are looked for: $SEPTET_FONT_DIR, then the folders
    // Debian installs them to.
    static std::vector<std::filesystem::path> defaultFolders();

    explicit FontCache(std::vector<std::filesystem::path> folders = defaultFolders());
    ~FontCache() override;
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    // Null when the font file is missing (reported once).
    TTF_Font* font(int pixels, bool bold);
    bool available(bool bold) const { return !file(bold).empty(); }

    float width(std::string_view utf8, int pixels, bool bold) override;
    float lineHeight(int pixels, bool bold) override;

private:
    const std::filesystem::path& file(bool bold) const { return bold ? boldPath_ : regularPath_; }
    std::filesystem::path locate(const char* name) const;
    void closeAll();

    static constexpr std::size_t maximumOpen = 48;

    std::vector<std::filesystem::path> folders_;
    std::filesystem::path regularPath_;
    std::filesystem::path boldPath_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    bool reported_ = false;
};

}  // namespace engine
