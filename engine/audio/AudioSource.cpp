/*
 * Starts a voice for the component's clip and tells whether it still plays from the audio clock,
 * not from the device.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Context.h"

namespace engine {

void AudioSource::play() {
    if (!clip) return;
    Audio& audio = ctx().audio();
    if (voice_) audio.stopVoice(voice_);
    voice_ = audio.startVoice(*clip);
    startedAt_ = audio.clock();
    // Kept apart from the clip, which may be reassigned during play.
    length_ = clip->length;
    playing_ = true;
}

void AudioSource::stop() {
    if (voice_ && hasContext()) ctx().audio().stopVoice(voice_);
    voice_ = 0;
    playing_ = false;
}

bool AudioSource::isPlaying() const {
    return playing_ && ctx().audio().clock() - startedAt_ < static_cast<double>(length_);
}

}  // namespace engine
