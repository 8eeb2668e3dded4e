#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/DrawItem.h"
#include "engine/sdl/FontCache.h"
#include "engine/render/TextLayout.h"
#include "engine/sdl/SdlOwners.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Draws text items: lays them out in their rectangle at their pixel size
// and draws each line from a texture set once in white and tinted when
// drawn. Layouts and lines not used for a while are dropped.
class TextPainter {
public:
    TextPainter(SDL_Renderer* renderer, FontCache& fonts) : renderer_(renderer), fonts_(fonts) {}
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    void draw(const DrawItem& item);
    // Drops what the last frames did not use, once there is much of it.
    void endFrame();

private:
    struct Line {
        TextureOwner texture;
        int width = 0;
        int height = 0;
        long lastUsed = 0;
    };
    struct Layout {
        TextLayout::Result result;
        long lastUsed = 0;
    };
    using LayoutKey = std::tuple<std::string, int, int, bool, int, int>;
    using LineKey = std::tuple<std::string, int, bool>;

    const TextLayout::Result& layout(const DrawItem& item);
    Line* line(const std::string& text, int pixels, bool bold);

    static constexpr std::size_t keptEntries = 400;
    static constexpr long unusedFrames = 120;

    SDL_Renderer* renderer_;
    FontCache& fonts_;
    std::map<LayoutKey, Layout> layouts_;
    std::map<LineKey, Line> lines_;
    long frame_ = 0;
};

}  // namespace engine
