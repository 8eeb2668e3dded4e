#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

// The speech on/off button. It shows the state of the speech switch in
// the button's picture and, when the screen gives one, a label; a click
// turns speech over, initializing it when it goes on and cutting off what
// is said when it goes off.
class SpeechSwitch : public engine::Component {
public:
    // Empty: the button keeps its picture (a text button shows the label).
    std::string pictureOn = "sound_on";
    std::string pictureOff = "sound_off";
    // Optional: a label with the translated text of tagOn or tagOff.
    engine::Ref<engine::Text> label;
    std::string tagOn = "speech_on";
    std::string tagOff = "speech_off";

    void toggle();

protected:
    void onStart() override;

private:
    void showState(bool on);

    engine::Ref<engine::Button> button_;
};
