/*
 * Estimates text size by arithmetic alone: advance() gives a character's share of the font size,
 * width() adds these up, and lines() uses the widths to wrap each paragraph word by word.
 */
#include "game/Scripts/WrappedTextEstimate.h"

#include <string>
#include <vector>

#include "engine/text/Utf8.h"

float WrappedTextEstimate::advance(char32_t c, bool bold) {
    float em = 0.66f;  // other letters
    if (c == U' ') em = 0.32f;
    else if (c >= U'0' && c <= U'9') em = 0.64f;
    else if (c == U'M' || c == U'W' || c == U'Æ' || c == U'Œ') em = 1.0f;
    else if (c == U'I' || c == U'J' || c == U'·' || c == U':' || c == U',' || c == U'.') em = 0.34f;
    else if (c >= U'A' && c <= U'Z') em = 0.74f;
    else if (c >= U'a' && c <= U'z') em = 0.62f;
    else if (c >= 0xC0 && c < 0x250) em = 0.74f;  // accented Latin letters
    return bold ? em * 1.1f : em;
}

float WrappedTextEstimate::width(std::string_view utf8, int fontSize, bool bold) {
    float w = 0.0f;
    for (char32_t c : engine::Utf8::toCodePoints(utf8)) w += advance(c, bold);
    // The shares are scaled once at the end: "AI" at size 20, not bold, is (0.74 + 0.34) * 20 =
    // 21.6.
    return w * static_cast<float>(fontSize);
}

std::size_t WrappedTextEstimate::lines(std::string_view utf8, float boxWidth, int fontSize, bool bold) {
    std::size_t count = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = utf8.find('\n', start);
        const std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
        // Greedy wrap at blanks, as the renderer does.
        float line = 0.0f;
        // Starts at one so that an empty paragraph still takes a line: "A\n\nB" counts three, and
        // an empty text one.
        std::size_t paragraphLines = 1;
        const float blank = advance(U' ', bold) * static_cast<float>(fontSize);
        std::size_t at = 0;
        while (at <= paragraph.size()) {
            std::size_t next = paragraph.find(' ', at);
            if (next == std::string_view::npos) next = paragraph.size();
            const float word = width(paragraph.substr(at, next - at), fontSize, bold);
            // Blanks in a row give empty words, which add no width.
            if (next > at) {
                // With words 30 wide, a blank of 5 and a box of 70, two words make 65 and fit; a
                // third would make 100 and starts a new line. The first word of a line is placed
                // even when wider than the box, and is not broken.
                if (line > 0.0f && line + blank + word > boxWidth) {
                    ++paragraphLines;
                    line = word;
                } else {
                    line += (line > 0.0f ? blank : 0.0f) + word;
                }
            }
            // After the last word this passes the paragraph's length, which ends the loop.
            at = next + 1;
        }
        count += paragraphLines;
        if (end == std::string_view::npos) return count;
        start = end + 1;
    }
}
