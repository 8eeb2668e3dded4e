#pragma once

namespace engine {

// The canvas every screen is laid out on, in layout units.
//
// A portrait output (no wider than tall) gets the portrait canvas, 1080 by
// 1920. An output wider than 9:16 shows it whole with bars at the sides; a
// taller one shows it as wide as the output and taller than laid out, so
// that nothing is left bare (engine/core/Anchor.h says where objects go
// then).
//
// An output wider than tall gets the wide canvas instead: as tall as the
// portrait one and 16:9, so the screens lay themselves out side by side
// (they ask Screen::isWide when they are built). It fills the output
// without bars: wider than 16:9 it grows in width, narrower in height.
// The screen starts at the portrait canvas's size.
inline constexpr float canvasWidth = 1080.0f;
inline constexpr float canvasHeight = 1920.0f;
inline constexpr float wideCanvasWidth = canvasHeight * 16.0f / 9.0f;

constexpr bool isWideOutput(int outputWidth, int outputHeight) {
    return outputWidth > 0 && outputHeight > 0 && outputWidth > outputHeight;
}

// The width the screens are laid out for on an output of that many pixels.
constexpr float laidOutWidthFor(int outputWidth, int outputHeight) {
    return isWideOutput(outputWidth, outputHeight) ? wideCanvasWidth : canvasWidth;
}

// The canvas's width, in layout units, on an output of that many pixels.
constexpr float canvasWidthFor(int outputWidth, int outputHeight) {
    if (!isWideOutput(outputWidth, outputHeight)) return canvasWidth;
    const float wide = canvasHeight * static_cast<float>(outputWidth) / static_cast<float>(outputHeight);
    return wide > wideCanvasWidth ? wide : wideCanvasWidth;
}

// The canvas's height, in layout units, on an output of that many pixels.
constexpr float canvasHeightFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return canvasHeight;
    const float tall = laidOutWidthFor(outputWidth, outputHeight) * static_cast<float>(outputHeight) /
                       static_cast<float>(outputWidth);
    return tall > canvasHeight ? tall : canvasHeight;
}

}  // namespace engine
