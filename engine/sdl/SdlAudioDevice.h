#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"

namespace engine {

// Plays the game's sounds through SDL_mixer: each voice on a free mixer
// channel, all of them paused together.
class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int channels = 16;

    // Opens the default sound output. Null with a message in `error` when
    // the machine has none; the game then stays silent.
    static std::unique_ptr<SdlAudioDevice> open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<AudioClip> load(std::string name, const std::filesystem::path& file) override;
    // Converted once to the mixer's own format, rate and channels.
    std::shared_ptr<AudioClip> loadPcm(std::string name, const PcmSamples& pcm) override;
    void play(int voice, const AudioClip& clip) override;
    void stop(int voice) override;
    void setPaused(bool paused) override;

private:
    SdlAudioDevice();

    std::vector<int> voiceOnChannel_;  // 0: none
};

}  // namespace engine
