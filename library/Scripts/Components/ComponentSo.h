#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

// The sound on/off button, and the gate every game sound goes through.
class ComponentSo : public engine::Component {
public:
    // Pictures of the button for sound on and off.
    std::string soOn;
    std::string soOff;

    static bool isSound();
    // Plays `so` on `audio` when sound is on and `audio` is idle; otherwise
    // the sound is dropped and whatever plays goes on.
    static void Play(engine::AudioSource& audio, std::shared_ptr<const engine::AudioClip> so);

protected:
    void onStart() override;

private:
    void toggle();
    void showState(bool on);

    engine::Ref<engine::Button> button_;
};
