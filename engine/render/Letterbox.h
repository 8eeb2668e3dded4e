#pragma once

#include "engine/core/Canvas.h"
#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Fits the portrait layout canvas into an output of any size: uniformly
// scaled to the largest size that fits, centred, with bars on the sides
// that are left over. An output taller than 9:16 gets no bars: the canvas
// is as wide as the output and grows in height to fill it. Layout points
// have their origin at the canvas centre and y pointing up; pixels have
// theirs at the top-left corner and y pointing down.
class Letterbox {
public:
    static constexpr float canvasWidth = engine::canvasWidth;
    static constexpr float canvasHeight = engine::canvasHeight;

    Letterbox(int outputWidth, int outputHeight);

    // Output pixels per layout unit.
    float scale() const { return scale_; }
    // Where the canvas lies in the output.
    const PixelRect& canvas() const { return canvas_; }
    // The canvas's height in layout units: canvasHeight, or more on a tall output.
    float layoutHeight() const { return layoutHeight_; }
    // How much taller than laid out the canvas is, in layout units.
    float growth() const { return layoutHeight_ - canvasHeight; }

    Vec2 toPixels(Vec2 layout) const;
    Vec2 toLayout(Vec2 pixel) const;
    // The pixel rectangle of a layout rectangle given by centre and size.
    PixelRect toPixels(Vec2 centre, Vec2 size) const;

private:
    float scale_ = 1.0f;
    float layoutHeight_ = canvasHeight;
    PixelRect canvas_;
};

}  // namespace engine
