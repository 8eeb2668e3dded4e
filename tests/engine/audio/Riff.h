/*
 * Builds RIFF files in memory for the audio tests, including deliberately malformed ones. Calls
 * chain, and chunks land in the file in call order, so a test can put the data before the format.
 * Nothing is validated. The size in the file header is filled in only when bytes() is called.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace septet_test {

// Little-endian bytes of a RIFF file, built chunk by chunk.
class Riff {
public:
    // The four dashes hold the place of the size that bytes() writes.
    explicit Riff(std::string_view form = "WAVE") { bytes_ = "RIFF----" + std::string(form); }

    // A chunk whose size field may claim a different size than its body.
    Riff& chunk(std::string_view id, const std::string& body, std::optional<std::uint32_t> claimedSize = {}) {
        bytes_ += id;
        put32(claimedSize.value_or(static_cast<std::uint32_t>(body.size())));
        bytes_ += body;
        // Chunks start at even offsets. The pad byte is not counted in the size field: a 7-byte
        // body states 7 and takes up 8.
        if (body.size() % 2 == 1) bytes_ += '\0';
        return *this;
    }
    Riff& format(std::uint16_t tag, std::uint16_t channels, std::uint32_t rate, std::uint16_t bits,
                 std::uint16_t extensibleTag = 0) {
        std::string body;
        // Bytes in one frame, for example 2 * 16 / 8 = 4 for 16-bit stereo.
        std::uint16_t align = static_cast<std::uint16_t>(channels * bits / 8);
        append16(body, tag);
        append16(body, channels);
        append32(body, rate);
        append32(body, rate * align);
        append16(body, align);
        append16(body, bits);
        if (tag == 0xFFFE) {
            // The 22 bytes that follow: 2 for the valid bits, 4 for the channel mask, 2 for the
            // real format tag and the 14 that complete its identifier.
            append16(body, 22);
            append16(body, bits);
            append32(body, 0);
            append16(body, extensibleTag);
            // The length is given because the literal contains zero bytes and would otherwise end
            // at the first.
            body += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
        }
        return chunk("fmt ", body);
    }
    Riff& pcm(std::uint16_t channels, std::uint32_t rate, std::uint16_t bits) { return format(1, channels, rate, bits); }
    Riff& data(std::size_t size) { return chunk("data", std::string(size, '\x01')); }

    std::string bytes() const {
        std::string result = bytes_;
        // The size leaves out the first 8 bytes. It is written into a copy, so more chunks can be
        // added afterwards.
        std::uint32_t size = static_cast<std::uint32_t>(result.size() - 8);
        for (int i = 0; i < 4; ++i) result[4 + i] = static_cast<char>(size >> (8 * i));
        return result;
    }

private:
    static void append16(std::string& s, std::uint16_t v) {
        s += static_cast<char>(v & 0xff);
        s += static_cast<char>(v >> 8);
    }
    static void append32(std::string& s, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
    }
    void put32(std::uint32_t v) { append32(bytes_, v); }
    std::string bytes_;
};

}  // namespace septet_test
