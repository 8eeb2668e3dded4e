#pragma once

namespace engine {

// The portrait canvas every screen is laid out on, in layout units. An
// output wider than 9:16 shows it whole with bars at the sides; a taller
// one shows it as wide as the output and taller than laid out, so that
// nothing is left bare (engine/core/Anchor.h says where objects go then).
// The screen starts at its size.
inline constexpr float canvasWidth = 1080.0f;
inline constexpr float canvasHeight = 1920.0f;

// The canvas's height, in layout units, on an output of that many pixels.
constexpr float canvasHeightFor(int outputWidth, int outputHeight) {
    if (outputWidth <= 0 || outputHeight <= 0) return canvasHeight;
    const float tall = canvasWidth * static_cast<float>(outputHeight) / static_cast<float>(outputWidth);
    return tall > canvasHeight ? tall : canvasHeight;
}

}  // namespace engine
