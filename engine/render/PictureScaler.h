#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Resizes RGBA pictures on the CPU to the exact size they are drawn at,
// so that they look the same on every renderer: shrinking averages every
// source pixel under a target pixel, enlarging interpolates between the
// nearest four. Colours are weighted by alpha, so clear pixels leave no
// dark fringe.
class PictureScaler {
public:
    struct Picture {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel
    };

    static Picture resize(const Picture& source, int width, int height);
    // Cuts the corners to a radius in pixels, with exact edge coverage.
    static void roundCorners(Picture& picture, float radius);

private:
    static Picture shrinkOrCopy(const Picture& source, int width, int height);
    static Picture enlarge(const Picture& source, int width, int height);
};

}  // namespace engine
