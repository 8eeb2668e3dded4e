#pragma once

#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "engine/render/TextMetrics.h"

namespace engine {

// Text measured by the page's canvas in the game's typeface (WebFonts),
// each size and text once. The line's ascent places its baseline.
class CanvasTextMetrics : public TextMetrics {
public:
    float width(std::string_view utf8, int pixels, bool bold) override;
    float lineHeight(int pixels, bool bold) override { return vertical(pixels, bold).lineHeight; }
    // Pixels from the top of a line to its baseline.
    float ascent(int pixels, bool bold) { return vertical(pixels, bold).ascent; }

private:
    struct Vertical {
        float ascent = 0.0f;
        float lineHeight = 0.0f;
    };
    const Vertical& vertical(int pixels, bool bold);

    static constexpr std::size_t keptWidths = 4000;

    std::map<std::tuple<std::string, int, bool>, float, std::less<>> widths_;
    std::map<std::pair<int, bool>, Vertical> verticals_;
};

}  // namespace engine
