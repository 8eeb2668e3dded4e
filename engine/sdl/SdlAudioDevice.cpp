#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/sdl/SoundOutputProbe.h"

namespace engine {

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& error) {
    const SoundOutputProbe probe([](const char* name) { return static_cast<const char*>(std::getenv(name)); });
    if (!probe.mayHaveOutput(SDL_GetHint(SDL_HINT_AUDIODRIVER), error)) return nullptr;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // Left running: quitting it now waits for SDL's device-watching
        // thread, up to a tenth of a second of a stalled start. SDL_Quit
        // ends it with the game.
        return nullptr;
    }
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::SdlAudioDevice() : voiceOnChannel_(static_cast<std::size_t>(Mix_AllocateChannels(channels)), 0) {}

SdlAudioDevice::~SdlAudioDevice() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::load(std::string name, const std::filesystem::path& file) {
    const float length = wavLength(file);
    if (length < 0.0f) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    // Freed with the last holder of the clip; the device outlives every
    // clip, since the audio service drops its clips before its device.
    clip->data = std::shared_ptr<void>(chunk, [](void* c) { Mix_FreeChunk(static_cast<Mix_Chunk*>(c)); });
    return clip;
}

namespace {

// A mixer chunk over converted samples it does not own: both go together.
struct PcmChunk {
    std::vector<Uint8> bytes;
    Mix_Chunk* chunk = nullptr;
    ~PcmChunk() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

}  // namespace

std::shared_ptr<AudioClip> SdlAudioDevice::loadPcm(std::string name, const PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.length() <= 0.0f) return nullptr;
    int rate = 0;
    Uint16 format = 0;
    int outputChannels = 0;
    if (!Mix_QuerySpec(&rate, &format, &outputChannels)) return nullptr;
    SDL_AudioCVT convert;
    if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(pcm.channels), pcm.sampleRate, format,
                          static_cast<Uint8>(outputChannels), rate) < 0)
        return nullptr;
    const std::size_t inBytes = pcm.samples.size() * sizeof(std::int16_t);
    auto owned = std::make_shared<PcmChunk>();
    owned->bytes.resize(inBytes * static_cast<std::size_t>(convert.len_mult));
    std::memcpy(owned->bytes.data(), pcm.samples.data(), inBytes);
    convert.buf = owned->bytes.data();
    convert.len = static_cast<int>(inBytes);
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) return nullptr;
    const auto outBytes = static_cast<std::size_t>(convert.needed ? convert.len_cvt : convert.len);
    owned->bytes.resize(outBytes);
    owned->chunk = Mix_QuickLoad_RAW(owned->bytes.data(), static_cast<Uint32>(outBytes));
    if (!owned->chunk) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = pcm.length();
    clip->data = std::shared_ptr<void>(owned, owned->chunk);
    return clip;
}

void SdlAudioDevice::play(int voice, const AudioClip& clip) {
    auto* chunk = static_cast<Mix_Chunk*>(clip.data.get());
    if (!chunk) return;  // a clip made in code, or by another device
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0 || static_cast<std::size_t>(channel) >= voiceOnChannel_.size()) return;  // all busy: dropped
    voiceOnChannel_[static_cast<std::size_t>(channel)] = voice;
}

void SdlAudioDevice::stop(int voice) {
    for (std::size_t channel = 0; channel < voiceOnChannel_.size(); ++channel) {
        if (voiceOnChannel_[channel] != voice) continue;
        voiceOnChannel_[channel] = 0;
        if (Mix_Playing(static_cast<int>(channel))) Mix_HaltChannel(static_cast<int>(channel));
    }
}

void SdlAudioDevice::setPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
