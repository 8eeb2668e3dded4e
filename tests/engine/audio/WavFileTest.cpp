/*
 * Checks reading and writing of wave files through real files in a temporary folder. The reading
 * tests put chunks together with a small builder, write them out and compare the decoded 16-bit
 * samples, rate and channel count. The writing test goes the other way round and reads its own
 * output back, so it relies on the reader being right.
 */
#include "engine/audio/WavFile.h"

#include <gtest/gtest.h>

#include "engine/audio/Riff.h"
#include "engine/services/TempFolder.h"

namespace engine {
namespace {

using septet_test::Riff;

TEST(WavFileTest, SamplesOfEverySizeReadAsSigned16Bits) {
    struct Case {
        const char* what;
        std::uint16_t channels;
        std::uint16_t bits;
        std::string data;
        std::vector<std::int16_t> samples;
    };
    // Each size is scaled to 16 bits. An unsigned 8-bit 0xff becomes (255 - 128) * 256 = 32512,
    // and the little-endian 24-bit bytes 55 34 12 are 0x123455, of which 0x1234 is kept. In the
    // last case a stereo frame takes 4 bytes, so the fifth byte is dropped.
    const Case cases[] = {
        {"8-bit unsigned", 1, 8, std::string("\x00\x80\xff", 3), {-32768, 0, 32512}},
        {"16-bit stereo", 2, 16, std::string("\x01\x00\xff\xff\x00\x80\xff\x7f", 8), {1, -1, -32768, 32767}},
        {"24-bit keeps the top bits", 1, 24, std::string("\x55\x34\x12\x00\x00\x80", 6), {0x1234, -32768}},
        {"32-bit keeps the top bits", 1, 32, std::string("\x11\x22\xcd\xab", 4), {static_cast<std::int16_t>(0xabcd)}},
        {"a frame cut short is left out", 2, 16, std::string("\x01\x00\x02\x00\x03", 5), {1, 2}},
    };
    septet_test::TempFolder folder;
    for (const Case& c : cases) {
        const auto file = folder.write("sound.wav", Riff().pcm(c.channels, 22050, c.bits).chunk("data", c.data).bytes());
        const auto pcm = WavFile::readPcm(file);
        ASSERT_TRUE(pcm) << c.what;
        EXPECT_EQ(pcm->sampleRate, 22050) << c.what;
        EXPECT_EQ(pcm->channels, c.channels) << c.what;
        EXPECT_EQ(pcm->samples, c.samples) << c.what;
    }
}

TEST(WavFileTest, DataBeforeTheFormatChunkIsRead) {
    septet_test::TempFolder folder;
    // The builder appends chunks in call order, so the samples come before the channel count and
    // sample size needed to decode them.
    const auto file =
        folder.write("sound.wav", Riff().chunk("data", std::string("\x07\x00", 2)).pcm(1, 8000, 16).bytes());
    const auto pcm = WavFile::readPcm(file);
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, std::vector<std::int16_t>{7});
}

TEST(WavFileTest, FilesWithNoSamplesToPlayGiveNothing) {
    septet_test::TempFolder folder;
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Three bytes are less than one 16-bit stereo frame of four, and format tag 3 is the wave code
    // for floating-point samples.
    const Case cases[] = {
        {"not a sound", "not a sound"},
        {"12-bit samples", Riff().pcm(1, 8000, 12).data(4).bytes()},
        {"no whole frame", Riff().pcm(2, 8000, 16).data(3).bytes()},
        {"floating-point samples", Riff().format(3, 1, 8000, 32).data(8).bytes()},
    };
    for (const Case& c : cases) EXPECT_FALSE(WavFile::readPcm(folder.write("sound.wav", c.bytes))) << c.what;
    EXPECT_FALSE(WavFile::readPcm(folder / "missing.wav"));
}

TEST(WavFileTest, WrittenSamplesReadBackAsTheyWere) {
    septet_test::TempFolder folder;
    const PcmSamples stereo{{0, 1, -1, 32767, -32768, 1234}, 22050, 2};
    ASSERT_TRUE(WavFile::writePcm(folder / "out.wav", stereo));
    const auto pcm = WavFile::readPcm(folder / "out.wav");
    ASSERT_TRUE(pcm);
    EXPECT_EQ(pcm->samples, stereo.samples);
    EXPECT_EQ(pcm->sampleRate, 22050);
    EXPECT_EQ(pcm->channels, 2);
    // Six samples in two channels are three frames, hence 3 / 22050 seconds.
    EXPECT_FLOAT_EQ(wavLength(folder / "out.wav"), 3.0f / 22050.0f);

    EXPECT_FALSE(WavFile::writePcm(folder / "none.wav", PcmSamples{{1}, 0, 1})) << "no rate";
    EXPECT_FALSE(WavFile::writePcm(folder / "missing" / "out.wav", stereo)) << "no such folder";
}

}  // namespace
}  // namespace engine
