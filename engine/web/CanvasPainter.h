#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/core/Math.h"
#include "engine/render/DisplayList.h"
#include "engine/render/TextLayout.h"
#include "engine/web/CanvasPictures.h"
#include "engine/web/CanvasTextMetrics.h"

namespace engine {

// Draws display lists on the page's canvas (the element with id "canvas"),
// as the desktop renderer draws them: the bars, then each item through its
// clip; square rectangles and pictures on whole pixels, rounded ones with
// their corners; pictures tinted, mirrored and cut to their fill share;
// texts laid out in their rectangle and each line placed on whole pixels.
class CanvasPainter {
public:
    // The colour of the bars beside the letterboxed canvas (the desktop's).
    static constexpr Color barColor{0.07f, 0.07f, 0.09f, 1.0f};

    // Sizes the canvas's pixels to its size on the page times the device
    // pixel ratio; true when they changed. Gives the size in pixels.
    bool fit(int& width, int& height);
    void draw(const DisplayList& list);

    CanvasPictures& pictures() { return pictures_; }
    CanvasTextMetrics& metrics() { return metrics_; }

private:
    void drawText(const DrawItem& item);
    const TextLayout::Result& layout(const DrawItem& item);

    static constexpr std::size_t keptLayouts = 400;

    CanvasPictures pictures_;
    CanvasTextMetrics metrics_;
    std::map<std::tuple<std::string, int, int, bool, int, int>, TextLayout::Result> layouts_;
};

}  // namespace engine
