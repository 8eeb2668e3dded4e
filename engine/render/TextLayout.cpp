/*
 * Wraps text greedily and searches downwards for a font size whose lines fit a box. Every size
 * tried is wrapped afresh, because smaller letters can change where lines break. fitLarger() runs
 * that search from two starting sizes and picks between the results. All measuring goes through
 * the caller's TextMetrics, so the outcome depends on the font behind it.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Measurements are whole pixels apart from rounding; half a pixel of
// slack keeps a text that fits exactly from being shrunk.
constexpr float slack = 0.5f;

// Always returns at least one part, and keeps empty ones: "a\n\nb" gives "a", "" and "b". The
// parts are views into the caller's text and must not outlive it.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

void wrapParagraph(std::string_view paragraph, float maxWidth, int pixels, bool bold, TextMetrics& metrics,
                   std::vector<std::string>& lines) {
    std::string line;
    for (std::string_view word : split(paragraph, ' ')) {
        // Empty words come from leading, trailing or repeated blanks, which therefore collapse.
        if (word.empty()) continue;
        // The first word is taken without measuring. A word wider than the box thus stands alone
        // on its line and overflows, which fit() notices through the widest line.
        if (line.empty()) {
            line = word;
            continue;
        }
        std::string longer = line + ' ' + std::string(word);
        // The whole candidate line is measured, not the sum of its words, so blanks and kerning
        // count.
        if (metrics.width(longer, pixels, bold) <= maxWidth + slack) {
            line = std::move(longer);
        } else {
            lines.push_back(std::move(line));
            line = word;
        }
    }
    lines.push_back(std::move(line));  // an empty paragraph is an empty line
}
}  // namespace

std::vector<std::string> TextLayout::wrap(std::string_view text, float maxWidth, int pixels, bool bold,
                                          TextMetrics& metrics) {
    std::vector<std::string> lines;
    // Even an empty text yields one empty line, so callers never get an empty list.
    for (std::string_view paragraph : split(text, '\n')) {
        // Texts with "\r\n" line ends would otherwise carry the "\r" into the measured line.
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.remove_suffix(1);
        wrapParagraph(paragraph, maxWidth, pixels, bold, metrics, lines);
    }
    return lines;
}

TextLayout::Result TextLayout::fit(std::string_view text, float boxWidth, float boxHeight, int pixels, bool bold,
                                   TextMetrics& metrics) {
    const int largest = std::max(pixels, 1);
    // Rounded up, so the size never drops below the share: 25 pixels stop at 13, not 12.
    const int smallest = std::max(1, static_cast<int>(std::ceil(static_cast<float>(largest) * smallestShare)));
    Result result;
    // Steps of about 8 percent, at least one pixel, need few rounds: 40 goes through 36, 33, 30,
    // 27, 24 and 22 to 20. Sizes between the steps are not tried.
    for (int size = largest;; size = std::max(smallest, std::min(size - 1, static_cast<int>(size * 0.92f)))) {
        result.pixels = size;
        result.lineHeight = metrics.lineHeight(size, bold);
        result.lines = wrap(text, boxWidth, size, bold, metrics);
        result.widest = 0.0f;
        for (const std::string& line : result.lines)
            result.widest = std::max(result.widest, metrics.width(line, size, bold));
        const float height = result.lineHeight * static_cast<float>(result.lines.size());
        const bool fits = result.widest <= boxWidth + slack && height <= boxHeight + slack;
        // The smallest size is returned even if the text still overflows, so a caller cannot take
        // a result as proof of fit.
        if (fits || size == smallest) return result;
    }
}

TextLayout::Result TextLayout::fitLarger(std::string_view text, float boxWidth, float boxHeight, int pixels,
                                         int ownPixels, bool bold, TextMetrics& metrics) {
    Result larger = fit(text, boxWidth, boxHeight, pixels, bold, metrics);
    if (ownPixels >= pixels) return larger;
    Result own = fit(text, boxWidth, boxHeight, ownPixels, bold, metrics);
    // The two searches step through different sizes. Text that fits up to 40 pixels gets 38 when
    // started from 60 but 40 when started from 40, and then the own size wins.
    if (larger.pixels < own.pixels || (own.lines.size() == 1 && larger.lines.size() > 1)) return own;
    return larger;
}

std::pair<float, float> TextLayout::alignShares(TextAlign align) {
    switch (align) {
        // With a 120 pixel line in a 200 pixel box, 80 are free: a share of 0.5 puts 40 of them on
        // the left, and 1 puts all 80 there.
        case TextAlign::TopLeft: return {0.0f, 0.0f};
        case TextAlign::Top: return {0.5f, 0.0f};
        case TextAlign::TopRight: return {1.0f, 0.0f};
        case TextAlign::Left: return {0.0f, 0.5f};
        case TextAlign::Center: return {0.5f, 0.5f};
        case TextAlign::Right: return {1.0f, 0.5f};
        case TextAlign::BottomLeft: return {0.0f, 1.0f};
        case TextAlign::Bottom: return {0.5f, 1.0f};
        case TextAlign::BottomRight: return {1.0f, 1.0f};
    }
    return {0.5f, 0.5f};
}

}  // namespace engine
