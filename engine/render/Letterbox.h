#pragma once

#include "engine/core/Canvas.h"
#include "engine/core/Math.h"
#include "engine/render/PixelRect.h"

namespace engine {

// Fits the layout canvas (engine/core/Canvas.h) into an output of any
// size: uniformly scaled to the largest size that fits, centred. A portrait
// output wider than 9:16 gets bars on the sides that are left over; a
// taller one gets none: the canvas is as wide as the output and grows in
// height to fill it. A wide output gets the wide canvas, grown in width or
// in height to fill it. Layout points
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
    // The canvas's width in layout units: 1080 on a portrait output.
    float layoutWidth() const { return layoutWidth_; }
    // How much wider than the portrait canvas it is, in layout units.
    float widthGrowth() const { return layoutWidth_ - canvasWidth; }

    Vec2 toPixels(Vec2 layout) const;
    Vec2 toLayout(Vec2 pixel) const;
    // The pixel rectangle of a layout rectangle given by centre and size.
    PixelRect toPixels(Vec2 centre, Vec2 size) const;

private:
    float scale_ = 1.0f;
    float layoutHeight_ = canvasHeight;
    float layoutWidth_ = canvasWidth;
    PixelRect canvas_;
};

}  // namespace engine
