#pragma once

#include <string_view>

namespace engine {

// Sizes of set text in pixels, for a font size in pixels.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual float width(std::string_view utf8, int pixels, bool bold) = 0;
    virtual float lineHeight(int pixels, bool bold) = 0;
};

}  // namespace engine
