/*
 * Looks sounds up by name, starts and stops voices on a device, and keeps the clock that playing
 * time is measured on. A name goes through the resources to a path, the device turns that path
 * into a clip, and the clip is cached for later calls. The base device decodes nothing: its clips
 * carry only a name and a length.
 */
#include "engine/audio/Audio.h"

#include <cstdint>
#include <optional>

#include "engine/audio/WavHeader.h"
#include "engine/services/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioDevice::load(std::string name, const std::filesystem::path& file) {
    float length = wavLength(file);
    // A negative length means the header could not be read; a valid file with no frames has length
    // 0 and still gives a clip.
    if (length < 0.0f) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

float PcmSamples::length() const {
    if (sampleRate <= 0 || channels <= 0) return 0.0f;
    // Integer division drops an incomplete last frame: 88201 stereo samples make 44100 frames, one
    // second at 44100 Hz.
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    return static_cast<float>(static_cast<double>(frames) / sampleRate);
}

std::shared_ptr<AudioClip> AudioDevice::loadPcm(std::string name, const PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.length() <= 0.0f) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = pcm.length();
    return clip;
}

Audio::Audio(const Resources& resources, std::unique_ptr<AudioDevice> device)
    : resources_(resources), device_(std::move(device)) {}

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto file = resources_.soundPath(name);
    if (!file) return nullptr;
    std::shared_ptr<const AudioClip> loaded = device_->load(std::string(name), *file);
    // Only clips that loaded are kept: a missing sound is looked for again
    // next time, which costs little and is rare.
    if (loaded) clips_.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<const AudioClip> Audio::makeClip(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

std::shared_ptr<const AudioClip> Audio::pcmClip(std::string name, const PcmSamples& pcm) {
    return device_->loadPcm(std::move(name), pcm);
}

int Audio::startVoice(const AudioClip& clip) {
    // Numbers start at 1, which leaves 0 for AudioSource to mean no voice.
    int voice = nextVoice_++;
    device_->play(voice, clip);
    return voice;
}

void Audio::stopVoice(int voice) { device_->stop(voice); }

void Audio::setPaused(bool paused) {
    paused_ = paused;
    device_->setPaused(paused);
}

void Audio::advance(float realSeconds) {
    if (!paused_ && realSeconds > 0.0f) clock_ += realSeconds;
}

float wavLength(const std::filesystem::path& file) {
    const std::optional<WavHeader> header = WavHeader::read(file);
    if (!header) return -1.0f;
    // WavHeader::read rejects a zero frame size or sample rate, so neither division here is by
    // zero.
    const std::uint64_t frames = header->dataBytes / header->blockAlign;
    return static_cast<float>(static_cast<double>(frames) / header->sampleRate);
}

}  // namespace engine
