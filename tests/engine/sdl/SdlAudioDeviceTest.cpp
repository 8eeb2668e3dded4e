/*
 * Exercises the mixer-backed sound device, first directly and then behind the engine's audio
 * service. The direct tests open a device, load staged files and issue play, stop and pause calls
 * under a numeric id. The last test hands the device to a context and watches a source through
 * world ticks.
 */
#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/services/Resources.h"

namespace {

// SDL's dummy sound driver mixes without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    void SetUp() override { SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy"); }
    // Runs after the test body's locals are gone, so a device held there is closed before
    // SDL_Quit.
    void TearDown() override {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
        SDL_Quit();
    }
};

TEST_F(SdlAudioDeviceTest, TheGamesSoundsLoadAndPlayThroughTheMixer) {
    std::string error;
    auto device = engine::SdlAudioDevice::open(error);
    ASSERT_TRUE(device) << error;
    auto clip = device->load("key", std::filesystem::path(SEPTET_STAGED_ASSETS) / "key.wav");
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->length, 0.09f, 0.005f);
    EXPECT_TRUE(clip->data);
    device->play(1, *clip);
    device->play(2, *clip);
    device->stop(1);
    device->setPaused(true);
    device->setPaused(false);
    // A clip that no device decoded plays nothing.
    device->play(3, *engine::Audio::makeClip("silent", 1.0f));
    device->stop(3);
}

TEST_F(SdlAudioDeviceTest, AFileThatIsNoSoundGivesNoClip) {
    std::string error;
    auto device = engine::SdlAudioDevice::open(error);
    ASSERT_TRUE(device) << error;
    // A file that exists but cannot be decoded and a file that does not exist give the same
    // result, an empty clip.
    EXPECT_FALSE(device->load("string", std::filesystem::path(SEPTET_STAGED_ASSETS) / "string.txt"));
    EXPECT_FALSE(device->load("none", std::filesystem::path(SEPTET_STAGED_ASSETS) / "none.wav"));
}

TEST_F(SdlAudioDeviceTest, WithoutASoundDeviceOpeningFailsWithAReason) {
    // Replaces the fixture's dummy driver; TearDown clears the hint again.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "no-such-driver");
    std::string error;
    EXPECT_FALSE(engine::SdlAudioDevice::open(error));
    EXPECT_FALSE(error.empty());
}

// The game's audio service with the mixer behind it: sources play for
// their clip's length on the audio clock as with the silent device.
TEST_F(SdlAudioDeviceTest, SourcesPlayTheirClipsThroughTheDevice) {
    engine::ScopedContext scope;
    scope->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
    std::string error;
    auto device = engine::SdlAudioDevice::open(error);
    ASSERT_TRUE(device) << error;
    scope->setAudioDevice(std::move(device));
    auto root = std::make_unique<engine::Object>("Speaker");
    auto& source = root->addComponent<engine::AudioSource>();
    // The world takes over the object, but source still refers to the same component because
    // moving the pointer does not move the object.
    engine::world().addRoot(std::move(root));
    source.clip = engine::ctx().audio().clip("success");
    ASSERT_TRUE(source.clip);
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // Four ticks make 1.0 s, past the end of the clip; three would reach just 0.75 s and leave it
    // playing.
    for (int i = 0; i < 4; ++i) engine::world().tick(0.25f);  // the clip lasts 0.9 s
    EXPECT_FALSE(source.isPlaying());
}

}  // namespace
