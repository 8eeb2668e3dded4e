#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

#include "tools/content/Shape.h"

// A picture being painted: straight RGBA in 0..1, shapes laid over it one
// after another with edges smoothed over one pixel.
class Raster {
public:
    struct Rgba {
        float r, g, b, a = 1.0f;
        static Rgba hex(std::uint32_t rgb, float alpha = 1.0f);
        Rgba mix(const Rgba& other, float t) const;
    };
    using Shader = std::function<Rgba(float x, float y)>;

    Raster(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }

    void paint(const Shape& shape, const Rgba& colour);
    void paint(const Shape& shape, const Shader& shader);
    // Only where `mask` is, for patterns cut to an outline.
    void paint(const Shape& shape, const Shader& shader, const Shape& mask);

    // The picture at a smaller size: each pixel the average of the pixels
    // it covers, weighted by their alpha (a box filter).
    Raster shrunk(int width, int height) const;

    std::vector<std::uint8_t> bytes() const;
    bool writePng(const std::filesystem::path& file) const;

private:
    void blend(std::size_t index, const Rgba& colour, float coverage);

    int width_;
    int height_;
    std::vector<Rgba> pixels_;
};
