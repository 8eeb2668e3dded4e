/*
 * Works out how long an Ogg Opus sound plays without decoding it, hopping from page header to page
 * header through bytes already in memory. The first page must supply the pre-skip, and the granule
 * position comes from whichever page last carried one. One malformed or cut-off page voids the
 * whole answer.
 */
#include "engine/audio/OpusFile.h"

#include <cstdint>

namespace engine {

namespace {

constexpr std::string_view pageMark = "OggS";
constexpr std::size_t pageHeaderSize = 27;  // up to the segment count
constexpr std::size_t granuleAt = 6;
constexpr std::size_t segmentCountAt = 26;
constexpr double opusRate = 48000.0;

// Starts from the highest byte, so 38 01 gives 0x0138, or 312.
std::uint64_t little(std::string_view bytes, std::size_t at, int size) {
    std::uint64_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

}  // namespace

std::optional<float> OpusFile::length(std::string_view bytes) {
    // Page by page: the first holds the identification header alone, the
    // last ends the last packet.
    std::optional<std::uint64_t> preSkip;
    std::uint64_t granule = 0;
    std::size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() < at + pageHeaderSize || bytes.substr(at, pageMark.size()) != pageMark) return std::nullopt;
        const std::size_t segments = static_cast<unsigned char>(bytes[at + segmentCountAt]);
        const std::size_t body = at + pageHeaderSize + segments;
        if (bytes.size() < body) return std::nullopt;
        std::size_t bodySize = 0;
        // The body is as long as its segment sizes added up: 255, 255 and 10 make 520 bytes.
        for (std::size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(bytes[at + pageHeaderSize + i]);
        if (bytes.size() < body + bodySize) return std::nullopt;
        if (!preSkip) {
            constexpr std::string_view headMark = "OpusHead";
            if (bodySize < 12 || bytes.substr(body, headMark.size()) != headMark) return std::nullopt;
            preSkip = little(bytes, body + 10, 2);
        }
        // A page where no packet ends carries -1.
        const std::uint64_t position = little(bytes, at + granuleAt, 8);
        if (position != ~std::uint64_t{0}) granule = position;
        at = body + bodySize;
    }
    // Keeps the unsigned subtraction from wrapping and also catches empty input, which never set a
    // pre-skip. 96312 less 312 is 96000 samples, or 2 seconds.
    if (!preSkip || granule <= *preSkip) return std::nullopt;
    return static_cast<float>(static_cast<double>(granule - *preSkip) / opusRate);
}

}  // namespace engine
