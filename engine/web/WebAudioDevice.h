#pragma once

#include "engine/audio/Audio.h"

namespace engine {

// Plays the game's sounds through WebAudio. Browsers start sound only
// after the player touches the page, so the AudioContext is made (or
// resumed) at the first tap or key press; a clip played before then is
// dropped without a word, as the sound it was for is already past. Each
// clip's samples are kept on the JavaScript side and become an
// AudioBuffer when first played; each voice is a buffer source, and the
// global pause suspends the context.
class WebAudioDevice : public AudioDevice {
public:
    WebAudioDevice();
    ~WebAudioDevice() override;
    WebAudioDevice(const WebAudioDevice&) = delete;
    WebAudioDevice& operator=(const WebAudioDevice&) = delete;

    // PCM WAV files (WavFile's sizes), and Ogg Opus files (NAME.opus) that
    // the browser decodes meanwhile; null for another file.
    std::shared_ptr<AudioClip> load(std::string name, const std::filesystem::path& file) override;
    std::shared_ptr<AudioClip> loadPcm(std::string name, const PcmSamples& pcm) override;
    void play(int voice, const AudioClip& clip) override;
    void stop(int voice) override;
    void setPaused(bool paused) override;

private:
    std::shared_ptr<AudioClip> loadOpus(std::string name, const std::filesystem::path& file);
    // The clip of the page's sound `id`, which it lets go of with the clip.
    static std::shared_ptr<AudioClip> clipOf(std::string name, float length, int id);
};

}  // namespace engine
