#pragma once

#include <memory>

#include "engine/audio/Audio.h"
#include "engine/core/Component.h"

namespace engine {

// Plays one clip at a time. It reports playing for the clip's length on
// the audio clock (which the global pause stops).
class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> clip;

    void play();
    void stop();
    bool isPlaying() const;

protected:
    void onDisable() override { stop(); }

private:
    int voice_ = 0;
    double startedAt_ = 0.0;
    float length_ = 0.0f;
    bool playing_ = false;
};

}  // namespace engine
