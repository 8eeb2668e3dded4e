/*
 * Checks that PictureDecoder decodes away from the main thread, answers on it, and refuses bad
 * pictures by their header before a codec runs. decode() hands over the work, waitIdle() waits for
 * it, and the answers are held in the MainThreadDispatcher until runPending() calls them.
 * decodeNow() gives its result and error directly.
 */
#include "engine/services/PictureDecoder.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/services/MainThreadDispatcher.h"

namespace engine {
namespace {

// A codec that records the thread it decodes on and answers a 2x1 picture.
class RecordingCodec : public ImageCodec {
public:
    // Mutable because decode() is const. They are written on the decoder's thread, so the first
    // test reads them only after waitIdle().
    mutable std::thread::id decodedOn;
    mutable int calls = 0;
    std::optional<RgbaPicture> decode(std::string_view, std::string&) const override {
        decodedOn = std::this_thread::get_id();
        ++calls;
        return RgbaPicture{2, 1, std::vector<std::uint8_t>(8, 1)};
    }
    std::optional<std::string> encodePng(const RgbaPicture&, std::string&) const override { return std::nullopt; }
};

// The first 24 bytes of a PNG whose header says width x height.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The length 16 keeps the zero bytes of the literal: 8 of signature, 4 of chunk length, 4 of
    // chunk name. The loop then adds each size high byte first, so 2049 becomes 00 00 08 01.
    std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xff);
    return bytes;
}

TEST(PictureDecoderTest, DecodesOnItsOwnThreadAndAnswersOnTheMainThreadInOrder) {
    auto home = std::make_shared<MainThreadDispatcher>();
    RecordingCodec codec;
    PictureDecoder decoder(home);
    std::vector<std::string> answers;
    std::vector<std::thread::id> answeredOn;
    for (const auto& [bytes, name] : {std::pair{pngHeader(2, 1), "first"}, std::pair{std::string("GIF89a"), "gif"},
                                      std::pair{pngHeader(2, 1), "third"}}) {
        // The callback runs after the loop is over, so it holds its own copy of name; answers and
        // answeredOn last until the test ends.
        decoder.decode(codec, bytes, 2048, [&, name = std::string(name)](std::optional<RgbaPicture> picture,
                                                                         const std::string& error) {
            answers.push_back(name + ": " + (picture ? "picture" : error));
            answeredOn.push_back(std::this_thread::get_id());
        });
    }
    decoder.waitIdle();
    EXPECT_TRUE(answers.empty()) << "nothing is answered before the main thread takes it";
    home->runPending();
    EXPECT_EQ(answers, (std::vector<std::string>{"first: picture", "gif: not a PNG or JPEG picture", "third: picture"}));
    EXPECT_NE(codec.decodedOn, std::this_thread::get_id());
    for (const auto id : answeredOn) EXPECT_EQ(id, std::this_thread::get_id());
    // Only the two PNGs get to the codec; the GIF is refused but keeps its place among the
    // answers.
    EXPECT_EQ(codec.calls, 2);
}

TEST(PictureDecoderTest, RefusesByTheHeaderBeforeTheCodecSeesABytes) {
    RecordingCodec codec;
    struct Case {
        std::string bytes;
        const char* error;
    } cases[] = {
        {pngHeader(2049, 10), "the picture is 2049x10, larger than 2048x2048"},
        {pngHeader(10, 60000), "the picture is 10x60000, larger than 2048x2048"},
        {pngHeader(0, 5), "the PNG's header names no size"},
        {pngHeader(2, 1).substr(0, 20), "the PNG has no header"},
        {"GIF89a\x60\xea\x60\xea", "not a PNG or JPEG picture"},
        {"BM\x46\0\0\0", "not a PNG or JPEG picture"},
        {"<svg width=\"20000\" height=\"20000\"/>", "not a PNG or JPEG picture"},
        {"", "not a PNG or JPEG picture"},
        {"\xff\xd8\xff\xd9", "the JPEG has no frame header"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(PictureDecoder::decodeNow(codec, c.bytes, 2048, error), std::nullopt);
        EXPECT_EQ(error, c.error);
    }
    // Checked before the 3x3 picture below, whose header passes and which does reach the codec.
    EXPECT_EQ(codec.calls, 0);
    std::string error;
    EXPECT_EQ(PictureDecoder::decodeNow(codec, pngHeader(3, 3), 2048, error), std::nullopt)
        << "a picture that is not the size its header says is refused";
    EXPECT_EQ(error, "the picture is 2x1, not the 3x3 its header says");
}

}  // namespace
}  // namespace engine
