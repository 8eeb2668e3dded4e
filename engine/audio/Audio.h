#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// A sound, loaded once and shared. Backends keep their decoded samples in
// `data`.
struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
    std::shared_ptr<void> data;
};

// Signed 16-bit samples, the channels of one frame next to each other.
struct PcmSamples {
    std::vector<std::int16_t> samples;
    int sampleRate = 0;
    int channels = 1;

    // Seconds of sound; 0 when the rate or the channels are not positive.
    float length() const;
};

// What a backend does with sounds. The headless device plays nothing.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Decodes a sound file; null when it cannot.
    virtual std::shared_ptr<AudioClip> load(std::string name, const std::filesystem::path& file);
    // A clip of signed 16-bit samples made in memory (a synthesized voice);
    // null when there are none or the rate is not positive.
    virtual std::shared_ptr<AudioClip> loadPcm(std::string name, const PcmSamples& pcm);
    virtual void play(int voice, const AudioClip& clip) {}
    virtual void stop(int voice) {}
    virtual void setPaused(bool paused) {}
};

// The game's audio: clips by name, voices, the global pause and an audio
// clock that stands still while paused. Sources play for their clip's
// length on this clock, with or without a sound device.
class Audio {
public:
    Audio(const Resources& resources, std::unique_ptr<AudioDevice> device);

    // The clip of a packed sound (NAME.wav); null when there is none.
    std::shared_ptr<const AudioClip> clip(std::string_view name);
    // A clip made in code (for tests and silent placeholders).
    static std::shared_ptr<const AudioClip> makeClip(std::string name, float length);
    // A clip of samples made in memory, on the installed device.
    std::shared_ptr<const AudioClip> pcmClip(std::string name, const PcmSamples& pcm);

    int startVoice(const AudioClip& clip);
    void stopVoice(int voice);

    void setPaused(bool paused);
    bool paused() const { return paused_; }
    double clock() const { return clock_; }
    // Called by the frame loop with the frame's real time.
    void advance(float realSeconds);

    AudioDevice& device() { return *device_; }
    // Hands the device over to the audio that replaces this one.
    std::unique_ptr<AudioDevice> releaseDevice() { return std::move(device_); }

private:
    const Resources& resources_;
    std::unique_ptr<AudioDevice> device_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    bool paused_ = false;
    double clock_ = 0.0;
    int nextVoice_ = 1;
};

// Seconds of sound in a PCM WAV file, or a negative value when the file
// is not one.
float wavLength(const std::filesystem::path& file);

}  // namespace engine
