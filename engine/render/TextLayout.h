#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/TextMetrics.h"
#include "engine/ui/Text.h"

namespace engine {

// Breaks a text into lines that fit a box: "\n" always breaks, and words
// wrap at blanks to the box's width. A text that does not fit at its size
// (too many lines, or a word wider than the box) is set smaller, down to
// half its size, so that a long translation stays inside its widget
// instead of running over its neighbours.
class TextLayout {
public:
    struct Result {
        int pixels = 0;  // the font size used
        float lineHeight = 0.0f;
        std::vector<std::string> lines;
        float widest = 0.0f;
    };

    static constexpr float smallestShare = 0.5f;

    // Greedy wrap at one font size.
    static std::vector<std::string> wrap(std::string_view text, float maxWidth, int pixels, bool bold,
                                         TextMetrics& metrics);
    // The largest size up to `pixels` at which the text fits the box.
    static Result fit(std::string_view text, float boxWidth, float boxHeight, int pixels, bool bold,
                      TextMetrics& metrics);
    // A text asked for larger than its own size (the player's larger
    // text): the largest size up to `pixels` that fits, but never smaller
    // than it is set at its own size, and a label that is one line at its
    // own size stays one line.
    static Result fitLarger(std::string_view text, float boxWidth, float boxHeight, int pixels, int ownPixels,
                            bool bold, TextMetrics& metrics);
    // The horizontal and vertical share of a box's free space left of and
    // above a text set with this alignment.
    static std::pair<float, float> alignShares(TextAlign align);
};

}  // namespace engine
