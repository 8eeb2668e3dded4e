/*
 * Computes one uniform scale and the canvas rectangle in the constructor; every later conversion
 * reads only these. The two point conversions undo each other through the canvas centre, so a
 * change to one must be mirrored in the other.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int outputWidth, int outputHeight) {
    // A zero or negative output counts as one pixel, which keeps the scale's numerators positive.
    const float w = static_cast<float>(std::max(outputWidth, 1));
    const float h = static_cast<float>(std::max(outputHeight, 1));
    const float laidOutWidth = laidOutWidthFor(outputWidth, outputHeight);
    scale_ = std::min(w / laidOutWidth, h / canvasHeight);
    layoutHeight_ = canvasHeightFor(outputWidth, outputHeight);
    layoutWidth_ = canvasWidthFor(outputWidth, outputHeight);
    // A grown canvas fills the output to its last pixel.
    const float cw = layoutWidth_ > laidOutWidth ? w : laidOutWidth * scale_;
    const float ch = layoutHeight_ > canvasHeight ? h : canvasHeight * scale_;
    // Whole-pixel bars keep the edges of full-width panels sharp.
    canvas_ = {std::floor((w - cw) / 2.0f), std::floor((h - ch) / 2.0f), cw, ch};
}

Vec2 Letterbox::toPixels(Vec2 layout) const {
    // At scale 0.5 on a canvas {0, 0, 540, 960}, layout (100, 200) becomes (270 + 50, 480 - 100) =
    // (320, 380).
    return {canvas_.x + canvas_.w / 2.0f + layout.x * scale_, canvas_.y + canvas_.h / 2.0f - layout.y * scale_};
}

Vec2 Letterbox::toLayout(Vec2 pixel) const {
    return {(pixel.x - canvas_.x - canvas_.w / 2.0f) / scale_, (canvas_.y + canvas_.h / 2.0f - pixel.y) / scale_};
}

PixelRect Letterbox::toPixels(Vec2 centre, Vec2 size) const {
    const Vec2 c = toPixels(centre);
    // A negative size, as from a mirrored object, still gives a rectangle with positive extent.
    const float w = std::abs(size.x) * scale_;
    const float h = std::abs(size.y) * scale_;
    return {c.x - w / 2.0f, c.y - h / 2.0f, w, h};
}

}  // namespace engine
