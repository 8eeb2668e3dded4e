/*
 * Drives an audio source through simulated frames and checks both its playing state and the calls
 * that reach the device. The fixture installs a recording device in a scoped context, puts a
 * source with a 0.5 s clip on a root object, and advances the world in ticks of 0.1 s. Calls end
 * up as strings in one vector, so a single comparison covers voice numbers, order and the absence
 * of further calls.
 */
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"

namespace {

using ::testing::ElementsAre;

// Keeps what the audio asked of the device.
class RecordingDevice : public engine::AudioDevice {
public:
    explicit RecordingDevice(std::vector<std::string>& calls) : calls_(calls) {}
    void play(int voice, const engine::AudioClip& clip) override {
        calls_.push_back("play " + std::to_string(voice) + " " + clip.name);
    }
    void stop(int voice) override { calls_.push_back("stop " + std::to_string(voice)); }
    void setPaused(bool paused) override { calls_.push_back(paused ? "pause" : "resume"); }

private:
    std::vector<std::string>& calls_;
};

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        scope->setAudioDevice(std::make_unique<RecordingDevice>(device));
        auto speaker = std::make_unique<engine::Object>("Speaker");
        source = &speaker->addComponent<engine::AudioSource>();
        source->clip = engine::Audio::makeClip("ding", 0.5f);
        speakerObject = &engine::world().addRoot(std::move(speaker));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().tick(0.1f);
    }

    // Declared before scope, and so destroyed after it: the installed device keeps a reference to
    // this vector.
    std::vector<std::string> device;
    engine::ScopedContext scope;
    engine::AudioSource* source = nullptr;
    engine::Object* speakerObject = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOnTheAudioClock) {
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    frames(4);
    EXPECT_TRUE(source->isPlaying()) << "0.4 s of 0.5";
    // Six ticks make 0.6 s, past the clip's 0.5. The single entry expected below shows that a
    // sound running out sends the device no stop.
    frames(2);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(device, ElementsAre("play 1 ding"));
}

TEST_F(AudioSourceTest, TheGlobalPauseStopsTheClockAndTheGameTimeDoesNot) {
    source->play();
    engine::ctx().audio().setPaused(true);
    // Two seconds of ticks, four times the clip's length, so only a halted clock can leave the
    // source playing.
    frames(20);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(engine::ctx().audio().paused());
    engine::ctx().audio().setPaused(false);
    frames(6);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(device, ElementsAre("play 1 ding", "pause", "resume"));

    // The clock follows real time: a stopped game does not stop the sound.
    engine::time().setTimeScale(0.0f);
    source->play();
    frames(6);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, StoppingPlayingAgainAndHidingEndTheSound) {
    source->play();
    frames(2);
    source->play();  // starts over on a new voice
    // The second play came at 0.2 s. By now 0.6 s have passed since the first play but 0.4 s since
    // the second, so the source still plays only if its end was moved.
    frames(4);
    EXPECT_TRUE(source->isPlaying());
    source->stop();
    EXPECT_FALSE(source->isPlaying());

    source->play();
    speakerObject->setActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_THAT(device, ElementsAre("play 1 ding", "stop 1", "play 2 ding", "stop 2", "play 3 ding", "stop 3"));
}

TEST_F(AudioSourceTest, WithoutAClipNothingPlays) {
    source->clip = nullptr;
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(device.empty());
}

}  // namespace
