#pragma once

namespace engine {

// How an object keeps its place when the canvas is taller than the
// 1920 units it was laid out for (engine/core/Canvas.h). The canvas grows
// by the same amount above and below its centre.
//
// Parent   moves with its parent (the default);
// Top      keeps its distance from the canvas's top edge as laid out;
// Bottom   keeps its distance from the canvas's bottom edge as laid out;
// Middle   stays where it was laid out, whatever its parent does;
// Stretch  keeps both its edges' distances from the canvas's edges: it stays
//          centred and grows by the canvas's growth; on a wide canvas it
//          also grows in width by as much as the canvas is wider than the
//          portrait one's 1080 units (backgrounds, shades);
// Column   grows in height as Stretch does and keeps its width (a column
//          of a wide screen).
enum class Anchor { Parent, Top, Bottom, Middle, Stretch, Column };

// How far up an object is moved from where it was laid out, in canvas
// units, on a canvas `growth` units taller, when its parent was moved by
// `parentShift`.
constexpr float anchorShift(Anchor anchor, float parentShift, float growth) {
    switch (anchor) {
        case Anchor::Top:
            return growth / 2.0f;
        case Anchor::Bottom:
            return -growth / 2.0f;
        case Anchor::Middle:
        case Anchor::Stretch:
        case Anchor::Column:
            return 0.0f;
        case Anchor::Parent:
            break;
    }
    return parentShift;
}

// How much taller an object is than laid out, in canvas units.
constexpr float anchorGrowth(Anchor anchor, float growth) {
    return anchor == Anchor::Stretch || anchor == Anchor::Column ? growth : 0.0f;
}

// How much wider an object is than laid out, on a canvas `widthGrowth`
// units wider than the portrait one.
constexpr float anchorWidthGrowth(Anchor anchor, float widthGrowth) {
    return anchor == Anchor::Stretch ? widthGrowth : 0.0f;
}

}  // namespace engine
