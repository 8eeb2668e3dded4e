/*
 * Finds the font files once at construction, then opens a font the first time a size and weight is
 * asked for. Measuring goes through the same lookup as fetching a font, so it can open fonts too.
 * When no font can be had, the measuring methods fall back to estimates, so layout goes on without
 * one. SDL_ttf must be initialised before a font is requested and still be running when the cache
 * is destroyed.
 */
#include "engine/sdl/FontCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "engine/core/Context.h"

namespace engine {

namespace fs = std::filesystem;

std::vector<fs::path> FontCache::defaultFolders() {
    std::vector<fs::path> folders;
    // Put first because the search stops at the first folder that holds the file; an unset or
    // empty variable adds nothing.
    if (const char* dir = std::getenv("SEPTET_FONT_DIR"); dir && *dir) folders.emplace_back(dir);
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/local/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/TTF");
    return folders;
}

FontCache::FontCache(std::vector<fs::path> folders) : folders_(std::move(folders)) {
    regularPath_ = locate(regularFile);
    boldPath_ = locate(boldFile);
    // Without a bold file, bold text is set in the regular face. Both paths are empty only when
    // neither file was found.
    if (boldPath_.empty()) boldPath_ = regularPath_;
}

FontCache::~FontCache() { closeAll(); }

fs::path FontCache::locate(const char* name) const {
    // With an error code, a missing or unreadable folder counts as "not here" instead of throwing.
    std::error_code ec;
    for (const fs::path& folder : folders_)
        if (fs::is_regular_file(folder / name, ec)) return folder / name;
    return {};
}

void FontCache::closeAll() {
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
}

TTF_Font* FontCache::font(int pixels, bool bold) {
    pixels = std::max(pixels, 1);
    if (auto it = fonts_.find({pixels, bold}); it != fonts_.end()) return it->second;
    if (file(bold).empty()) {
        if (!reported_ && hasContext())
            log().write(LogLevel::Error, std::string("No text can be drawn: ") + regularFile +
                                             " is missing (install fonts-dejavu-core or set SEPTET_FONT_DIR)");
        reported_ = true;
        return nullptr;
    }
    // Sizes come and go as the window is resized; the old ones are dropped.
    if (fonts_.size() >= maximumOpen) closeAll();
    // A failed open is not stored, so the next request tries again, though the error is logged at
    // most once.
    TTF_Font* opened = TTF_OpenFont(file(bold).c_str(), pixels);
    if (!opened) {
        if (!reported_ && hasContext()) log().write(LogLevel::Error, std::string("Cannot open a font: ") + TTF_GetError());
        reported_ = true;
        return nullptr;
    }
    TTF_SetFontHinting(opened, TTF_HINTING_LIGHT);
    fonts_[{pixels, bold}] = opened;
    return opened;
}

float FontCache::width(std::string_view utf8, int pixels, bool bold) {
    TTF_Font* f = font(pixels, bold);
    int w = 0;
    int h = 0;
    // SDL_ttf wants a terminated string, hence the copy. The estimate counts bytes, not letters:
    // "abcd" at 20 pixels gives 0.55 * 20 * 4 = 44.
    if (!f || TTF_SizeUTF8(f, std::string(utf8).c_str(), &w, &h) != 0) {
        // Without a font, an even guess keeps wrapping sensible.
        return 0.55f * static_cast<float>(pixels) * static_cast<float>(utf8.size());
    }
    return static_cast<float>(w);
}

float FontCache::lineHeight(int pixels, bool bold) {
    TTF_Font* f = font(pixels, bold);
    return f ? static_cast<float>(TTF_FontLineSkip(f)) : 1.17f * static_cast<float>(pixels);
}

}  // namespace engine
