/*
 * Builds tiny Ogg Opus streams in memory and checks the playing length the engine reads from them.
 * One helper wraps a body in an Ogg page, another makes the Opus identification header that goes
 * into the first page. The tests join such pages and compare the length in seconds, or the lack of
 * one for bytes that are not a whole Opus stream.
 */
#include "engine/audio/OpusFile.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace engine {
namespace {

// One Ogg page: its granule position and one segment of `body`.
std::string page(std::uint64_t granule, const std::string& body) {
    std::string bytes = "OggS";
    bytes += '\0';  // version
    bytes += '\0';  // header type
    for (int i = 0; i < 8; ++i) bytes += static_cast<char>(granule >> (8 * i) & 0xff);
    bytes += std::string(12, '\0');  // serial, sequence, checksum
    bytes += '\1';
    // The body's size goes into a single lacing byte, so a body must stay under 255 bytes; 255
    // would mean that the packet continues.
    bytes += static_cast<char>(body.size());
    return bytes + body;
}

std::string opusHead(std::uint16_t preSkip) {
    std::string head = "OpusHead";
    head += '\1';  // version
    head += '\1';  // channels
    head += static_cast<char>(preSkip & 0xff);
    head += static_cast<char>(preSkip >> 8);
    head += std::string("\x80\xbb\0\0\0\0\0", 7);  // 48000 Hz, gain, mapping
    return head;
}

// In Ogg a granule position with all bits set marks a page on which no packet ends, so it is no
// time.
const std::uint64_t noPacketEnds = ~std::uint64_t{0};

TEST(OpusFileTest, LengthIsTheLastGranuleLessThePreSkip) {
    // The last page gives (48312 - 312) / 48000 = 1 second, and the page without a position before
    // it must not disturb that.
    const std::string stream = page(0, opusHead(312)) + page(0, "OpusTags") + page(24312, "audio") +
                               page(noPacketEnds, "more") + page(48312, "end");
    ASSERT_TRUE(OpusFile::length(stream));
    EXPECT_FLOAT_EQ(*OpusFile::length(stream), 1.0f);
}

TEST(OpusFileTest, OtherBytesHaveNoLength) {
    const std::string good = page(0, opusHead(312)) + page(48312, "end");
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"a wave file", "RIFF----WAVEfmt "},
        {"an Ogg stream of another codec", page(0, "\x01vorbis-------------") + page(48312, "end")},
        {"a stream cut inside its last page", good.substr(0, good.size() - 2)},
        {"trailing bytes that are no page", good + "junk"},
        {"no audio after the header", page(0, opusHead(312))},
    };
    for (const auto& c : cases) EXPECT_EQ(OpusFile::length(c.bytes), std::nullopt) << c.what;
}

}  // namespace
}  // namespace engine
