#include "engine/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>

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
