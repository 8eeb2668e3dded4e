#pragma once

#include <algorithm>

namespace engine {

// A rectangle in output pixels: top-left corner, y pointing down.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    float right() const { return x + w; }
    float bottom() const { return y + h; }
    bool empty() const { return w <= 0.0f || h <= 0.0f; }
    // Edges on the left and top belong to the rectangle, the others do not,
    // so neighbouring rectangles never both contain a point.
    bool contains(float px, float py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    PixelRect intersect(const PixelRect& o) const {
        const float left = std::max(x, o.x);
        const float top = std::max(y, o.y);
        const float r = std::min(right(), o.right());
        const float b = std::min(bottom(), o.bottom());
        return {left, top, std::max(0.0f, r - left), std::max(0.0f, b - top)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

}  // namespace engine
