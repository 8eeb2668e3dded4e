#pragma once

namespace engine {

// The portrait canvas every screen is laid out on, in layout units. The
// window letterboxes it; the screen starts at its size.
inline constexpr float canvasWidth = 1080.0f;
inline constexpr float canvasHeight = 1920.0f;

}  // namespace engine
