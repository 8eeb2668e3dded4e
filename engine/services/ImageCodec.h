#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A decoded picture: rows top to bottom, four bytes (RGBA) a pixel.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
};

// Decoding of downloaded pictures and their PNG encoding. The desktop
// backend has the real one; a headless run has none.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;
    // PNG or JPEG bytes (no other format); nullopt with `error` set when
    // they are no such picture. Decodes whatever size the header says:
    // PictureDecoder checks the size first.
    virtual std::optional<RgbaPicture> decode(std::string_view bytes, std::string& error) const = 0;
    virtual std::optional<std::string> encodePng(const RgbaPicture& picture, std::string& error) const = 0;
};

// A run without a picture decoder: every call fails with a message.
class NoImageCodec : public ImageCodec {
public:
    std::optional<RgbaPicture> decode(std::string_view, std::string& error) const override {
        error = "this run has no picture decoder";
        return std::nullopt;
    }
    std::optional<std::string> encodePng(const RgbaPicture&, std::string& error) const override {
        error = "this run has no picture encoder";
        return std::nullopt;
    }
};

}  // namespace engine
