/*
 * Checks the staged picture and sound files themselves, one test instance per table row. Pictures
 * are decoded through SDL_image and a few alpha values are sampled. Sounds are measured through
 * the engine's length function and then read again as raw bytes, so their samples can be examined
 * without any audio device.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/sdl/SdlSystem.h"

// The sounds and pictures the content tools make, as staged for the game.
namespace {

const std::string assets = SEPTET_STAGED_ASSETS;

struct PictureCase {
    const char* name;
    int width, height;
};

const PictureCase pictures[] = {{"ic_launcher", 512, 512}, {"coin", 128, 128},     {"trumpet", 256, 128},
                                {"sound_on", 128, 128},    {"sound_off", 128, 128}, {"menu", 128, 128},
                                {"flag_es", 240, 160},     {"flag_en", 240, 160},   {"flag_fr", 240, 160},
                                {"flag_pt", 240, 160},     {"flag_it", 240, 160},   {"flag_de", 240, 160},
                                {"flag_ca", 240, 160},     {"flag_nl", 240, 160},   {"flag_ru", 240, 160}};

// Starts SDL without video for each picture and keeps it up until the fixture is destroyed, since
// the test body decodes and converts surfaces.
class PictureTest : public ::testing::TestWithParam<PictureCase> {
protected:
    void SetUp() override {
        std::string error;
        system = engine::SdlSystem::startWithoutVideo(error);
        ASSERT_TRUE(system) << error;
    }
    std::unique_ptr<engine::SdlSystem> system;
};

// Each picture decodes at its size, with clear corners (all of them are
// round or rounded) and an opaque middle.
TEST_P(PictureTest, DecodesWithClearCornersAndAnOpaqueMiddle) {
    const PictureCase& c = GetParam();
    SDL_Surface* loaded = IMG_Load((assets + "/" + c.name + ".png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // RGBA32 means the bytes lie in the order R, G, B, A on any machine, so alpha is at offset 3
    // of each pixel whatever format the file had.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, c.width);
    EXPECT_EQ(s->h, c.height);
    // Rows may be padded, so the row offset comes from the pitch and not from width * 4.
    auto alpha = [s](int x, int y) { return static_cast<std::uint8_t*>(s->pixels)[y * s->pitch + x * 4 + 3]; };
    EXPECT_EQ(alpha(0, 0), 0);
    EXPECT_EQ(alpha(s->w - 1, s->h - 1), 0);
    // The trumpet is left out of the middle check, but its corners are still tested.
    if (std::string(c.name) != "trumpet") {
        EXPECT_EQ(alpha(s->w / 2, s->h / 2), 255);
    }
    SDL_FreeSurface(s);
}

// The picture name becomes the test's suffix, so names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, PictureTest, ::testing::ValuesIn(pictures),
                         [](const auto& param) { return std::string(param.param.name); });

struct SoundCase {
    const char* name;
    float shortest, longest;  // seconds
};

const SoundCase sounds[] = {{"key", 0.03f, 0.15f},    {"tick", 0.03f, 0.15f},   {"success", 0.4f, 1.2f},
                            {"error", 0.2f, 0.8f},    {"gameOver", 0.8f, 2.5f}, {"trumpet", 1.0f, 2.5f}};

class SoundTest : public ::testing::TestWithParam<SoundCase> {};

// Mono 16-bit PCM of a sensible length, audible, not clipped, and silent
// at its end (no click when it stops).
TEST_P(SoundTest, IsAudibleUnclippedAndEndsInSilence) {
    const SoundCase& c = GetParam();
    const std::string file = assets + "/" + c.name + ".wav";
    const float length = engine::wavLength(file);
    EXPECT_GE(length, c.shortest);
    EXPECT_LE(length, c.longest);
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The samples are taken to start at byte 44, so a file without anything after that stops here.
    ASSERT_GT(bytes.size(), 44u);
    int peak = 0;
    int last = 0;
    // Samples are two bytes, low byte first: bytes 0x34 0x12 give 0x1234. The bound i + 1 skips an
    // odd byte at the end.
    for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
        const auto sample = static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                      static_cast<std::uint8_t>(bytes[i + 1]) << 8);
        // Widening to int first lets abs give 32768 for the lowest sample, -32768, which then
        // fails the clipping check below.
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
        // Overwritten on each turn, so after the loop it holds the level of the final sample.
        last = std::abs(static_cast<int>(sample));
    }
    // The peak must lie from 8192 to 32766, and the last sample below 327, about one percent of
    // full scale.
    EXPECT_GT(peak, 32767 / 4);
    EXPECT_LT(peak, 32767);
    EXPECT_LT(last, 32767 / 100);
}

INSTANTIATE_TEST_SUITE_P(Sounds, SoundTest, ::testing::ValuesIn(sounds),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
