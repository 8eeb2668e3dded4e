#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

// Writes 8-bit RGBA pictures as PNG files.
class PngWriter {
public:
    // rgba: width x height pixels, rows top to bottom, four bytes each.
    static bool write(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgba);
};
