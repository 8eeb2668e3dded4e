/*
 * Checks how WAV files are measured and how the audio service loads clips, numbers voices and
 * keeps its clock. The length tests write generated files to a temporary folder and compare the
 * seconds returned, where a negative result means the file can't be used. The service tests run on
 * a fixture that hands the audio object a recording device and keeps a plain pointer to it, so
 * that they can read what was asked of it. Clips come from files in the folder or, without any
 * file, from makeClip.
 */
#include "engine/audio/Audio.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/audio/Riff.h"
#include "engine/services/TempFolder.h"
#include "engine/services/Resources.h"

namespace engine {
namespace {

using septet_test::Riff;

TEST(WavLengthTest, LengthsOfWavFiles) {
    struct Case {
        const char* what;
        std::string bytes;
        float seconds;
    };
    // The expected length is the data bytes divided by rate times frame size: the stereo file has
    // 88200 bytes at 44100 * 4 bytes a second, hence 0.5. Where the data chunk claims 8000 bytes
    // but 2000 follow, those present count: 2000 / 8000 = 0.25. The 7-byte LIST body needs a pad
    // byte, which a reader must skip to find the next chunk.
    const Case cases[] = {
        {"mono 16-bit", Riff().pcm(1, 8000, 16).data(16000).bytes(), 1.0f},
        {"stereo 16-bit", Riff().pcm(2, 44100, 16).data(44100 * 2).bytes(), 0.5f},
        {"8-bit, odd data size", Riff().pcm(1, 1000, 8).data(251).bytes(), 0.251f},
        {"odd-sized chunk before the format",
         Riff().chunk("LIST", "INFOabc").pcm(1, 8000, 8).data(4000).bytes(), 0.5f},
        {"data before the format", Riff().data(8000).pcm(1, 8000, 8).bytes(), 1.0f},
        {"data size past the end of the file",
         Riff().pcm(1, 8000, 8).chunk("data", std::string(2000, '\0'), 8000).bytes(), 0.25f},
        {"extensible PCM", Riff().format(0xFFFE, 2, 8000, 16, 1).data(16000).bytes(), 0.5f},
        {"no samples", Riff().pcm(1, 8000, 16).data(0).bytes(), 0.0f},
    };
    septet_test::TempFolder folder;
    for (const auto& c : cases) {
        // The tolerance is for lengths such as 0.251 that have no exact binary form.
        EXPECT_NEAR(wavLength(folder.write("sound.wav", c.bytes)), c.seconds, 1e-6f) << c.what;
    }
}

TEST(WavLengthTest, FilesThatAreNotPcmWav) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The format body has 12 bytes, fewer than the 16 of a plain PCM format.
    std::string badFormatSize = Riff().chunk("fmt ", std::string(12, '\x01')).data(100).bytes();
    // The rate is part of the divisor when bytes become seconds, so 0 has to be refused.
    std::string zeroRate = Riff().pcm(1, 0, 16).data(100).bytes();
    // The last case keeps 30 bytes: 12 of file header, 8 of chunk header and 10 of the 16 format
    // bytes. Failure must be negative because 0 is a valid length, that of a file with no samples.
    const Case cases[] = {
        {"empty", ""},
        {"text", "this is not a sound at all"},
        {"RIFF of another form", Riff("AVI ").pcm(1, 8000, 16).data(100).bytes()},
        {"float samples", Riff().format(3, 1, 8000, 32).data(100).bytes()},
        {"extensible float", Riff().format(0xFFFE, 1, 8000, 32, 3).data(100).bytes()},
        {"no format", Riff().data(100).bytes()},
        {"no data", Riff().pcm(1, 8000, 16).bytes()},
        {"short format", badFormatSize},
        {"zero sample rate", zeroRate},
        {"format cut off by the end of the file", Riff().pcm(1, 8000, 16).bytes().substr(0, 30)},
    };
    septet_test::TempFolder folder;
    for (const auto& c : cases) {
        EXPECT_LT(wavLength(folder.write("sound.wav", c.bytes)), 0.0f) << c.what;
    }
    EXPECT_LT(wavLength(folder / "missing.wav"), 0.0f);
    // A path that exists but is a folder fails in the same way as a missing file.
    EXPECT_LT(wavLength(folder.path()), 0.0f);
}

// Records what the engine asks of the device; loads with the default.
class RecordingDevice : public AudioDevice {
public:
    int loads = 0;
    std::vector<std::pair<int, std::string>> played;
    std::vector<int> stopped;
    std::vector<bool> pauses;

    // Counts the request and passes it to the base class, so tests get really decoded clips.
    std::shared_ptr<AudioClip> load(std::string name, const std::filesystem::path& file) override {
        ++loads;
        return AudioDevice::load(std::move(name), file);
    }
    void play(int voice, const AudioClip& clip) override { played.emplace_back(voice, clip.name); }
    void stop(int voice) override { stopped.push_back(voice); }
    void setPaused(bool paused) override { pauses.push_back(paused); }
};

class AudioTest : public testing::Test {
protected:
    // The plain pointer is taken before the move, after which the audio object owns the device.
    // click.wav lasts 4000 / (8000 * 2) = 0.25 s.
    void SetUp() override {
        folder.write("click.wav", Riff().pcm(1, 8000, 16).data(4000).bytes());
        folder.write("broken.wav", "not a sound");
        auto recording = std::make_unique<RecordingDevice>();
        device = recording.get();
        audio = std::make_unique<Audio>(resources, std::move(recording));
    }
    // The order of these members matters: resources is built from the folder's path, and audio,
    // made from resources in SetUp, is destroyed before both.
    septet_test::TempFolder folder;
    FolderResources resources{folder.path()};
    RecordingDevice* device = nullptr;
    std::unique_ptr<Audio> audio;
};

TEST_F(AudioTest, ClipsAreLoadedOnceByName) {
    auto click = audio->clip("click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(click->name, "click");
    EXPECT_FLOAT_EQ(click->length, 0.25f);
    // Compares pointers: the second request must return the same clip object, not an equal copy.
    EXPECT_EQ(audio->clip("click"), click);
    EXPECT_EQ(device->loads, 1);
}

TEST_F(AudioTest, MissingOrUndecodableSoundsGiveNoClip) {
    EXPECT_EQ(audio->clip("missing"), nullptr);
    EXPECT_EQ(audio->clip("broken"), nullptr);
    EXPECT_EQ(audio->clip("../click"), nullptr);
    EXPECT_EQ(device->loads, 1);  // only the file that exists reaches the device
}

TEST_F(AudioTest, VoicesGetNewNumbersAndReachTheDevice) {
    auto tone = Audio::makeClip("tone", 1.5f);
    EXPECT_EQ(tone->name, "tone");
    EXPECT_EQ(tone->length, 1.5f);

    int first = audio->startVoice(*tone);
    int second = audio->startVoice(*tone);
    // Voice numbers start above or below 0 but never at it, and a later voice gets a higher
    // number.
    EXPECT_NE(first, 0);
    EXPECT_GT(second, first);
    audio->stopVoice(first);
    EXPECT_EQ(device->played, (std::vector<std::pair<int, std::string>>{{first, "tone"}, {second, "tone"}}));
    EXPECT_EQ(device->stopped, std::vector<int>{first});
}

TEST_F(AudioTest, PauseStopsTheClock) {
    audio->advance(0.5f);
    // The steps are exact in binary. The 2.0 s passed while paused are dropped rather than made up
    // later, so the clock ends at 0.5 + 0.25 = 0.75.
    EXPECT_DOUBLE_EQ(audio->clock(), 0.5);

    audio->setPaused(true);
    EXPECT_TRUE(audio->paused());
    audio->advance(2.0f);
    EXPECT_DOUBLE_EQ(audio->clock(), 0.5);

    audio->setPaused(false);
    audio->advance(0.25f);
    audio->advance(-1.0f);  // a clock going backwards is ignored
    EXPECT_DOUBLE_EQ(audio->clock(), 0.75);
    EXPECT_EQ(device->pauses, (std::vector<bool>{true, false}));
}

}  // namespace
}  // namespace engine
