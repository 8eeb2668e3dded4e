#include "engine/web/WebAudioDevice.h"

#include <emscripten.h>
#include <gtest/gtest.h>

#include "engine/audio/Riff.h"
#include "engine/services/TempFolder.h"
#include "engine/web/PageStandIns.h"

namespace engine {
namespace {

namespace page = septet_test::page;

int contexts() { return EM_ASM_INT(return septetPage.contexts.length); }
// Gives 0 while there is no context, so it can be asked before the first tap. The helpers that
// read contexts[0] directly need a context to exist.
int sources() { return EM_ASM_INT(return septetPage.contexts.length ? septetPage.contexts[0].sources.length : 0); }
bool contextRunning() { return EM_ASM_INT(return septetPage.contexts[0].state === "running" ? 1 : 0) != 0; }
bool sourceStarted(int index) { return EM_ASM_INT(return septetPage.contexts[0].sources[$0].started ? 1 : 0, index) != 0; }
bool sourceStopped(int index) { return EM_ASM_INT(return septetPage.contexts[0].sources[$0].stopped ? 1 : 0, index) != 0; }
// The page reset sets Module.septetAudio to null, so this may be called only after a device has
// set it up again.
int clipsKept() { return EM_ASM_INT(return Module.septetAudio.clips.size); }

class WebAudioDeviceTest : public testing::Test {
protected:
    void SetUp() override { page::reset(); }
    PcmSamples stereo() const {
        PcmSamples pcm;
        pcm.sampleRate = 22050;
        pcm.channels = 2;
        // Two interleaved stereo frames: the left channel holds 16384 and 0, the right one -32768
        // and 8192.
        pcm.samples = {16384, -32768, 0, 8192};
        return pcm;
    }
};

TEST_F(WebAudioDeviceTest, ClipsPlayedBeforeTheFirstTapAreDroppedSilently) {
    WebAudioDevice device;
    auto clip = device.loadPcm("click", stereo());
    ASSERT_TRUE(clip);
    device.play(1, *clip);
    device.stop(1);
    device.setPaused(true);
    device.setPaused(false);
    EXPECT_EQ(contexts(), 0);
}

TEST_F(WebAudioDeviceTest, TheFirstTapStartsSoundAndClipsPlayTheirSamples) {
    WebAudioDevice device;
    auto clip = device.loadPcm("click", stereo());
    // Four samples over two channels are two frames, so the length is 2 / 22050 seconds and not 4
    // / 22050.
    EXPECT_FLOAT_EQ(clip->length, 2.0f / 22050);
    page::dispatch("pointerdown");
    ASSERT_EQ(contexts(), 1);
    EXPECT_TRUE(contextRunning());
    // A tap sends both events; the second must find the context already there and not make
    // another.
    page::dispatch("pointerup");
    EXPECT_EQ(contexts(), 1);

    device.play(1, *clip);
    device.play(2, *clip);
    ASSERT_EQ(sources(), 2);
    EXPECT_TRUE(sourceStarted(0));
    // One buffer for the clip, however often it plays.
    EXPECT_EQ(EM_ASM_INT(return septetPage.contexts[0].buffers.length), 1);
    // Packs three numbers into one integer so that a single call can return them: 2 channels,
    // 22050 Hz and 2 frames give 2220502.
    EXPECT_EQ(EM_ASM_INT(var b = septetPage.contexts[0].buffers[0];
                         return b.numberOfChannels * 1000000 + b.sampleRate * 10 + b.length),
              2 * 1000000 + 22050 * 10 + 2);
    // 16-bit samples are divided by 32768: 16384 becomes 0.5, -32768 becomes -1.0 and 8192 becomes
    // 0.25.
    EXPECT_EQ(EM_ASM_DOUBLE(return septetPage.contexts[0].buffers[0].getChannelData(0)[0]), 0.5);
    EXPECT_EQ(EM_ASM_DOUBLE(return septetPage.contexts[0].buffers[0].getChannelData(1)[0]), -1.0);
    EXPECT_EQ(EM_ASM_DOUBLE(return septetPage.contexts[0].buffers[0].getChannelData(1)[1]), 0.25);

    device.stop(1);
    EXPECT_TRUE(sourceStopped(0));
    EXPECT_FALSE(sourceStopped(1));
}

TEST_F(WebAudioDeviceTest, PauseSuspendsTheContextAndATapDoesNotWakeIt) {
    WebAudioDevice device;
    page::dispatch("keydown");
    device.setPaused(true);
    EXPECT_FALSE(contextRunning());
    // A tap normally starts the context, but a pause set by the game outranks it until
    // setPaused(false).
    page::dispatch("pointerdown");
    EXPECT_FALSE(contextRunning());
    device.setPaused(false);
    EXPECT_TRUE(contextRunning());
}

TEST_F(WebAudioDeviceTest, PauseBeforeTheFirstTapHoldsTheNewContext) {
    WebAudioDevice device;
    // No context exists yet, so the device has to remember the pause and apply it to the one the
    // tap creates.
    device.setPaused(true);
    page::dispatch("pointerdown");
    ASSERT_EQ(contexts(), 1);
    EXPECT_FALSE(contextRunning());
}

TEST_F(WebAudioDeviceTest, WavFilesLoadAndOtherFilesDoNot) {
    septet_test::TempFolder folder;
    WebAudioDevice device;
    const auto wav = folder.write("click.wav", septet_test::Riff().pcm(1, 8000, 16).data(4000).bytes());
    auto clip = device.load("click", wav);
    ASSERT_TRUE(clip);
    // 4000 bytes of 16-bit mono are 2000 samples, and 2000 / 8000 Hz is 0.25 seconds.
    EXPECT_FLOAT_EQ(clip->length, 0.25f);
    EXPECT_FALSE(device.load("broken", folder.write("broken.wav", "not a sound")));
    EXPECT_FALSE(device.load("missing", folder / "missing.wav"));
}

TEST_F(WebAudioDeviceTest, AClipsSamplesGoWithItsLastHolder) {
    WebAudioDevice device;
    auto clip = device.loadPcm("click", stereo());
    EXPECT_EQ(clipsKept(), 1);
    clip.reset();
    EXPECT_EQ(clipsKept(), 0);
}

TEST_F(WebAudioDeviceTest, ClipsWithoutSamplesHereAreSkipped) {
    WebAudioDevice device;
    page::dispatch("pointerdown");
    // This clip was not loaded through the device, so the page holds no samples under it and
    // play() must start no source.
    device.play(1, *Audio::makeClip("placeholder", 1.0f));
    EXPECT_EQ(sources(), 0);
    EXPECT_FALSE(device.loadPcm("empty", PcmSamples{}));
}

}  // namespace
}  // namespace engine
