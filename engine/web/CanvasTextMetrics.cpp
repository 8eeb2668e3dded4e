/*
 * Measures text with the browser's own canvas and remembers the answers, since each measurement
 * crosses from C++ into script. Widths are kept per text, size and weight up to a limit; the
 * vertical measures are kept per size and weight without one. The font family must be registered
 * before the first measurement, or values taken with another font would stay in the cache.
 */
#include "engine/web/CanvasTextMetrics.h"

#include <emscripten.h>

#include <algorithm>

// A canvas of its own, never shown, measures; the typeface is the one
// WebFonts registers.
EM_JS(float, septet_text_width, (const char* text, int length, int pixels, int bold), {
    const c = Module.septetMeasure || (Module.septetMeasure = document.createElement("canvas").getContext("2d"));
    c.font = (bold ? "bold " : "") + pixels + "px " + Module.septetFontFamily;
    return c.measureText(UTF8ToString(text, length)).width;
});

// The font's ascent and descent as FreeType rounds them: up to whole
// pixels.
EM_JS(void, septet_text_vertical, (int pixels, int bold, float* out), {
    const c = Module.septetMeasure || (Module.septetMeasure = document.createElement("canvas").getContext("2d"));
    c.font = (bold ? "bold " : "") + pixels + "px " + Module.septetFontFamily;
    const m = c.measureText("Hg");
    const ascent = m["fontBoundingBoxAscent"];
    const descent = m["fontBoundingBoxDescent"];
    const up = Math.ceil(ascent === undefined ? 0.93 * pixels : ascent);
    const down = Math.ceil(descent === undefined ? 0.24 * pixels : descent);
    HEAPF32[out >> 2] = up;
    HEAPF32[(out >> 2) + 1] = up + down;
});

namespace engine {

float CanvasTextMetrics::width(std::string_view utf8, int pixels, bool bold) {
    // Sizes below 1 are raised before the key is built, so they share the entry of size 1.
    pixels = std::max(pixels, 1);
    const auto key = std::make_tuple(std::string(utf8), pixels, bold);
    if (auto it = widths_.find(key); it != widths_.end()) return it->second;
    // Changing texts such as counters would otherwise grow the map without end; it is emptied
    // whole and refills as texts are measured.
    if (widths_.size() >= keptWidths) widths_.clear();
    // The length goes along because a string_view need not end in a zero byte.
    const float w = septet_text_width(utf8.data(), static_cast<int>(utf8.size()), pixels, bold ? 1 : 0);
    widths_.emplace(key, w);
    return w;
}

const CanvasTextMetrics::Vertical& CanvasTextMetrics::vertical(int pixels, bool bold) {
    pixels = std::max(pixels, 1);
    auto it = verticals_.find({pixels, bold});
    if (it == verticals_.end()) {
        float out[2] = {0.0f, 0.0f};
        // Gives the ascent and the full line height. Where the browser reports no font box, size
        // 40 gives 37.2 and 9.6, rounded up to 38 and 10, so a line of 48.
        septet_text_vertical(pixels, bold ? 1 : 0, out);
        it = verticals_.emplace(std::make_pair(pixels, bold), Vertical{out[0], out[1]}).first;
    }
    // The reference stays valid, as entries are never removed from this map.
    return it->second;
}

}  // namespace engine
