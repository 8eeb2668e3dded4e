#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"
#include "engine/ui/Text.h"

namespace engine {

// One thing to draw, already placed in output pixels: a plain or rounded
// rectangle, a picture, or a text. Two frames with equal items look the
// same, which is how the frame loop knows it may skip drawing.
struct DrawItem {
    enum class Kind { Rectangle, Picture, Text };

    Kind kind = Kind::Rectangle;
    PixelRect rect;
    PixelRect clip;                // nothing outside it shows
    Color color = Color::white();  // tint of a picture, colour of a text
    float cornerRadius = 0.0f;     // pixels
    float fill = 1.0f;             // share drawn from the left
    std::string sprite;            // picture name
    bool mirrored = false;         // a picture turned left to right (negative x scale)
    std::string text;
    float fontPixels = 0.0f;
    float ownFontPixels = 0.0f;  // the size without the player's larger text (0: fontPixels)
    TextAlign align = TextAlign::Center;
    bool bold = false;

    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

}  // namespace engine
