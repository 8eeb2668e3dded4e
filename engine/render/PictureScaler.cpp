/*
 * Resamples RGBA pictures and rounds their corners. Both resize paths work alike: for each target
 * pixel they gather weighted source pixels into a Sum through accumulate, and store turns that sum
 * back into bytes. They differ only in how the weights are found, by covered area when shrinking
 * and by distance between pixel centres when enlarging.
 */
#include "engine/render/PictureScaler.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {
using Sum = std::array<double, 4>;  // alpha-weighted r, g, b, and alpha

// Half opaque red and half clear black sums to red 32512.5 and alpha 127.5. Dividing them in store
// gives back full red 255 at alpha 128, not a darkened red.
void accumulate(Sum& sum, const std::uint8_t* p, double weight) {
    const double a = p[3] * weight;
    sum[0] += p[0] * a;
    sum[1] += p[1] * a;
    sum[2] += p[2] * a;
    sum[3] += a;
}

// Colours are divided by the summed alpha, so the weights cancel out; only alpha needs
// totalWeight. A sum without alpha has no colour to recover and becomes black, avoiding a division
// by zero.
void store(std::uint8_t* out, const Sum& sum, double totalWeight) {
    for (int c = 0; c < 3; ++c)
        out[c] = static_cast<std::uint8_t>(sum[3] > 0 ? std::clamp(std::lround(sum[c] / sum[3]), 0L, 255L) : 0);
    out[3] = static_cast<std::uint8_t>(std::clamp(std::lround(sum[3] / totalWeight), 0L, 255L));
}

const std::uint8_t* at(const PictureScaler::Picture& p, int x, int y) {
    return &p.rgba[(static_cast<std::size_t>(y) * p.width + x) * 4];
}
}  // namespace

PictureScaler::Picture PictureScaler::resize(const Picture& source, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (source.width <= 0 || source.height <= 0) return {width, height, std::vector<std::uint8_t>(width * height * 4, 0)};
    // Growth on either axis selects interpolation for both, so shrinkOrCopy can count on at least
    // one source pixel per target pixel each way.
    if (width > source.width || height > source.height) return enlarge(source, width, height);
    return shrinkOrCopy(source, width, height);
}

// Each target pixel covers a rectangle of source pixels, partly covered
// ones at its edges counting by how much of them it covers.
PictureScaler::Picture PictureScaler::shrinkOrCopy(const Picture& source, int width, int height) {
    Picture out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    // At equal size both ratios are 1 and each target pixel takes exactly one source pixel.
    const double sx = static_cast<double>(source.width) / width;
    const double sy = static_cast<double>(source.height) / height;
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            Sum sum{};
            // The bound by source.height stops rounding in y1 from reaching past the last row.
            for (int v = static_cast<int>(y0); v < std::min(source.height, static_cast<int>(std::ceil(y1))); ++v) {
                const double wy = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
                for (int u = static_cast<int>(x0); u < std::min(source.width, static_cast<int>(std::ceil(x1))); ++u) {
                    // Shrinking width 3 to 2, target 0 covers 0 to 1.5: source pixel 0 weighs 1
                    // and pixel 1 weighs 0.5.
                    const double wx = std::min<double>(u + 1, x1) - std::max<double>(u, x0);
                    accumulate(sum, at(source, u, v), wx * wy);
                }
            }
            store(&out.rgba[(static_cast<std::size_t>(y) * width + x) * 4], sum, sx * sy);
        }
    }
    return out;
}

PictureScaler::Picture PictureScaler::enlarge(const Picture& source, int width, int height) {
    Picture out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    const double sx = static_cast<double>(source.width) / width;
    const double sy = static_cast<double>(source.height) / height;
    for (int y = 0; y < height; ++y) {
        const double fy = std::clamp((y + 0.5) * sy - 0.5, 0.0, source.height - 1.0);
        const int v0 = static_cast<int>(fy);
        const int v1 = std::min(v0 + 1, source.height - 1);
        const double ty = fy - v0;
        for (int x = 0; x < width; ++x) {
            // Maps centre to centre. Enlarging width 2 to 4, target 1 lands at 0.25 and mixes
            // three quarters of pixel 0 with one quarter of pixel 1; target 0 would land at -0.25
            // and is clamped to 0.
            const double fx = std::clamp((x + 0.5) * sx - 0.5, 0.0, source.width - 1.0);
            const int u0 = static_cast<int>(fx);
            const int u1 = std::min(u0 + 1, source.width - 1);
            const double tx = fx - u0;
            Sum sum{};
            accumulate(sum, at(source, u0, v0), (1 - tx) * (1 - ty));
            accumulate(sum, at(source, u1, v0), tx * (1 - ty));
            accumulate(sum, at(source, u0, v1), (1 - tx) * ty);
            accumulate(sum, at(source, u1, v1), tx * ty);
            store(&out.rgba[(static_cast<std::size_t>(y) * width + x) * 4], sum, 1.0);
        }
    }
    return out;
}

void PictureScaler::roundCorners(Picture& picture, float radius) {
    // Half the shorter side is the limit, so corners never overlap: a 40 by 20 picture asked for
    // radius 50 gets 10.
    const double r = std::clamp<double>(radius, 0.0, std::min(picture.width, picture.height) / 2.0);
    if (r < 0.5) return;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            // Distance into the corner square, 0 outside the corners.
            const double cx = std::max({r - (x + 0.5), (x + 0.5) - (picture.width - r), 0.0});
            const double cy = std::max({r - (y + 0.5), (y + 0.5) - (picture.height - r), 0.0});
            if (cx <= 0 || cy <= 0) continue;
            // Alpha fades over one pixel across the arc. With radius 10, pixel (3, 2) is about
            // 9.92 from the arc's centre, giving coverage 0.58, while pixel (0, 0) gets 0.
            const double coverage = std::clamp(r - std::hypot(cx, cy) + 0.5, 0.0, 1.0);
            std::uint8_t& alpha = picture.rgba[(static_cast<std::size_t>(y) * picture.width + x) * 4 + 3];
            alpha = static_cast<std::uint8_t>(std::lround(alpha * coverage));
        }
    }
}

}  // namespace engine
