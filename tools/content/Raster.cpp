/*
 * Keeps a grid of floating-point RGBA pixels, paints shapes over it and turns the result into
 * bytes for a PNG. The paint() overloads all end in the masked one, which turns the distances of
 * shape and mask at each pixel centre into coverage and passes the shader's colour to blend().
 * Pixels hold straight alpha, so blend() and shrunk() weight colours by alpha and divide it out
 * again.
 */
#include "tools/content/Raster.h"

#include <algorithm>
#include <cmath>

#include "tools/content/PngWriter.h"

namespace {
// A pixel centre on the edge counts half; half a pixel inside gives 1 and half a pixel outside
// gives 0.
float coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }
}  // namespace

Raster::Rgba Raster::Rgba::hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Raster::Rgba Raster::Rgba::mix(const Rgba& o, float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
}

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, Rgba{0, 0, 0, 0}) {}

void Raster::blend(std::size_t index, const Rgba& c, float cover) {
    Rgba& d = pixels_[index];
    const float sa = c.a * cover;
    const float outA = sa + d.a * (1.0f - sa);
    // Nothing painted on a transparent pixel leaves it as it was; going on would divide by zero.
    if (outA <= 0.0f) return;
    auto channel = [&](float s, float dst) { return (s * sa + dst * d.a * (1.0f - sa)) / outA; };
    d = {channel(c.r, d.r), channel(c.g, d.g), channel(c.b, d.b), outA};
}

void Raster::paint(const Shape& shape, const Rgba& colour) {
    paint(shape, [colour](float, float) { return colour; });
}

void Raster::paint(const Shape& shape, const Shader& shader) {
    paint(shape, shader, Shape([](float, float) { return -1e9f; }));
}

void Raster::paint(const Shape& shape, const Shader& shader, const Shape& mask) {
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Pixel centres sit half a pixel in.
            const float px = static_cast<float>(x) + 0.5f;
            const float py = static_cast<float>(y) + 0.5f;
            // The smaller coverage counts, not the product: where both edges meet at 0.5 the pixel
            // keeps 0.5 instead of 0.25.
            const float cover = std::min(coverage(shape(px, py)), coverage(mask(px, py)));
            if (cover <= 0.0f) continue;
            blend(static_cast<std::size_t>(y) * width_ + x, shader(px, py), cover);
        }
    }
}

std::vector<std::uint8_t> Raster::bytes() const {
    std::vector<std::uint8_t> out;
    out.reserve(pixels_.size() * 4);
    auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Rgba& p : pixels_) {
        out.push_back(byte(p.r));
        out.push_back(byte(p.g));
        out.push_back(byte(p.b));
        out.push_back(byte(p.a));
    }
    return out;
}

bool Raster::writePng(const std::filesystem::path& file) const { return PngWriter::write(file, width_, height_, bytes()); }

Raster Raster::shrunk(int width, int height) const {
    Raster out(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Integer division makes neighbouring ranges meet without gaps: from 512 to 48, column
            // 0 takes 0 to 9 and column 1 takes 10 to 20. The max keeps at least one source pixel
            // when the target is larger.
            const int x0 = x * width_ / width, x1 = std::max(x0 + 1, (x + 1) * width_ / width);
            const int y0 = y * height_ / height, y1 = std::max(y0 + 1, (y + 1) * height_ / height);
            Rgba sum{0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const Rgba& p = pixels_[static_cast<std::size_t>(sy) * static_cast<std::size_t>(width_) +
                                            static_cast<std::size_t>(sx)];
                    // Weighting by alpha keeps transparent black from darkening edges: one opaque
                    // white and one empty pixel average to white at alpha 0.5, not grey.
                    sum.r += p.r * p.a;
                    sum.g += p.g * p.a;
                    sum.b += p.b * p.a;
                    sum.a += p.a;
                }
            }
            const float count = static_cast<float>((x1 - x0) * (y1 - y0));
            Rgba& to = out.pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)];
            to = sum.a > 0 ? Rgba{sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / count} : Rgba{0, 0, 0, 0};
        }
    }
    return out;
}
