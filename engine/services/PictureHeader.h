#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What a picture file says of itself before a pixel is unpacked: its
// format and size. Only PNG and JPEG are read; any other bytes are no
// picture the game takes.
struct PictureHeader {
    enum class Format { Png, Jpeg };
    Format format = Format::Png;
    int width = 0;
    int height = 0;

    // Nullopt, with the reason in `error`, for bytes that are neither a
    // PNG nor a JPEG, or whose header is cut short or names no size.
    static std::optional<PictureHeader> read(std::string_view bytes, std::string& error);
};

}  // namespace engine
