/*
 * Turns picture bytes or their stored Base64 text into pixels, and pixels back into stored text.
 * Both ways in end in decode, which checks the size before and after unpacking. A failure gives
 * nothing and leaves its reason in the caller's error text.
 */
#include "library/Scripts/Components/DownloadedPicture.h"

#include <cstdint>

#include "engine/core/Context.h"
#include "engine/net/Base64.h"

namespace DownloadedPicture {

namespace {

// The caller makes sure that four bytes follow the offset. The cast keeps bytes from 0x80 up from
// being sign-extended over the higher ones; 00 00 08 00 gives 2048.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

// The size a PNG file's header claims, read only to refuse a huge one
// before its pixels are unpacked.
bool pngClaimsTooLarge(std::string_view bytes) {
    static constexpr std::string_view signature = "\x89PNG\r\n\x1a\n";
    // A PNG file has its signature in bytes 0-7, the first chunk's type in 12-15, the width in
    // 16-19 and the height in 20-23, hence the minimum of 24. Other data passes on to the codec.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return false;
    return bigEndian(bytes, 16) > static_cast<std::uint32_t>(maxSide) ||
           bigEndian(bytes, 20) > static_cast<std::uint32_t>(maxSide);
}

std::string limitText() { return std::to_string(maxSide) + "x" + std::to_string(maxSide); }

}  // namespace

std::optional<engine::RgbaPicture> decode(std::string_view bytes, std::string& error) {
    if (pngClaimsTooLarge(bytes)) {
        error = "the picture is larger than " + limitText();
        return std::nullopt;
    }
    auto picture = engine::ctx().imageCodec().decode(bytes, error);
    if (!picture) return std::nullopt;
    // Covers what the header check lets through, such as other formats, and empty sizes. A side of
    // exactly 2048 is accepted.
    if (picture->width <= 0 || picture->height <= 0 || picture->width > maxSide || picture->height > maxSide) {
        error = "the picture is " + std::to_string(picture->width) + "x" + std::to_string(picture->height) +
                ", larger than " + limitText();
        return std::nullopt;
    }
    return picture;
}

std::optional<engine::RgbaPicture> fromBase64(const std::string& text, std::string& error) {
    auto bytes = engine::Base64::decode(text);
    if (!bytes) {
        error = "the stored picture is not Base64";
        return std::nullopt;
    }
    return decode(*bytes, error);
}

std::optional<std::string> toBase64Png(const engine::RgbaPicture& picture, std::string& error) {
    auto png = engine::ctx().imageCodec().encodePng(picture, error);
    if (!png) return std::nullopt;
    return engine::Base64::encode(*png);
}

}  // namespace DownloadedPicture
