#pragma once

#include <cstddef>
#include <string_view>

// How tall a text wraps in a box of a given width, estimated from the
// widths of the game's typeface (DejaVu Sans) without drawing it, so the
// game can size scrolling content the same way headless and on screen.
// Widths are slightly generous: the estimate errs towards one line too
// many, never one too few, so a text it sizes never has to shrink.
class WrappedTextEstimate {
public:
    // The width of one character in units of the font size.
    static float advance(char32_t c, bool bold);
    static float width(std::string_view utf8, int fontSize, bool bold);
    // Lines after breaking at "\n" and wrapping words at blanks.
    static std::size_t lines(std::string_view utf8, float boxWidth, int fontSize, bool bold);
    static float lineHeight(int fontSize) { return static_cast<float>(fontSize) * lineShare; }
    static float height(std::string_view utf8, float boxWidth, int fontSize, bool bold) {
        return lineHeight(fontSize) * static_cast<float>(lines(utf8, boxWidth, fontSize, bold));
    }

    // DejaVu Sans sets lines 1.164 font sizes apart.
    static constexpr float lineShare = 1.17f;
};
