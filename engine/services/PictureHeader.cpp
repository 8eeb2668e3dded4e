/*
 * Reads the format and size of a PNG or JPEG from its leading bytes. The signature picks the
 * parser: png takes the size from fixed offsets, while jpeg walks from segment to segment until a
 * frame header. Both check the length before they read a field.
 */
#include "engine/services/PictureHeader.h"

#include <cstdint>

namespace engine {

namespace {

// Joins the bytes with the first one highest: 0x01 0x2c gives 300. The caller makes sure that the
// range lies within the bytes.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
    return v;
}

std::optional<PictureHeader> png(std::string_view bytes, std::string& error) {
    // The signature takes 8 bytes and the chunk length 4, so the chunk's name stands at 12, the
    // width at 16 and the height at 20, which ends at 24.
    if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") {
        error = "the PNG has no header";
        return std::nullopt;
    }
    const std::uint32_t width = bigEndian(bytes, 16, 4);
    const std::uint32_t height = bigEndian(bytes, 20, 4);
    // A value above 0x7fffffff would turn negative as an int and so pass a check against a largest
    // size.
    if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) {
        error = "the PNG's header names no size";
        return std::nullopt;
    }
    return PictureHeader{PictureHeader::Format::Png, static_cast<int>(width), static_cast<int>(height)};
}

// A start-of-frame marker: the segment that holds the size.
bool isFrameStart(unsigned char marker) {
    // The three markers left out lie in the same range but do not start a frame; 0xc4, for one,
    // holds Huffman tables.
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<PictureHeader> jpeg(std::string_view bytes, std::string& error) {
    std::size_t at = 2;
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xff) break;
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            // Moves by one byte only, since the next 0xff may be the one that begins the marker.
            ++at;
            continue;
        }
        // Markers without a length.
        if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) {
            at += 2;
            continue;
        }
        if (marker == 0xd9 || marker == 0xda) break;  // end of picture, or scan data before any frame
        const std::uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2) break;
        if (isFrameStart(marker)) {
            // Marker, length, precision, height and width take 2 + 2 + 1 + 2 + 2 = 9 bytes; the
            // length field counts all but the marker, hence 7.
            if (at + 9 > bytes.size() || length < 7) break;
            const auto height = static_cast<int>(bigEndian(bytes, at + 5, 2));
            const auto width = static_cast<int>(bigEndian(bytes, at + 7, 2));
            if (width == 0 || height == 0) {
                error = "the JPEG's header names no size";
                return std::nullopt;
            }
            return PictureHeader{PictureHeader::Format::Jpeg, width, height};
        }
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    error = "the JPEG has no frame header";
    return std::nullopt;
}

}  // namespace

std::optional<PictureHeader> PictureHeader::read(std::string_view bytes, std::string& error) {
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return png(bytes, error);
    if (bytes.starts_with("\xff\xd8\xff")) return jpeg(bytes, error);
    error = "not a PNG or JPEG picture";
    return std::nullopt;
}

}  // namespace engine
