/*
 * Ties a button to the stored speech setting. onStart finds the button, draws the stored state and
 * registers the click; toggle stores the opposite state, starts or stops the speaker and redraws
 * through showState. The setting is read from TextToSpeechTarno at each toggle, so the component
 * keeps no copy that could go stale.
 */
#include "library/Scripts/Components/SpeechSwitch.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/TextToSpeechTarno.h"

void SpeechSwitch::onStart() {
    button_ = gameObject().getComponent<engine::Button>();
    if (!button_) {
        Logs::error("SpeechSwitch: no button on " + gameObject().path());
        return;
    }
    showState(TextToSpeechTarno::isSound());
    // The listener holds a Ref instead of a bare this, so a click does nothing once the component
    // is gone.
    engine::Ref<SpeechSwitch> self(this);
    button_->onClick().addListener([self] {
        if (SpeechSwitch* speech = self.get()) speech->toggle();
    });
}

void SpeechSwitch::toggle() {
    const bool on = !TextToSpeechTarno::isSound();
    TextToSpeechTarno::saveSound(on);
    TextToSpeechTarno& speech = TextToSpeechTarno::instance();
    if (on)
        speech.inicializeSpeaker();
    else
        speech.stop();
    showState(on);
}

void SpeechSwitch::showState(bool on) {
    engine::Button* button = button_.get();
    const std::string& picture = on ? pictureOn : pictureOff;
    engine::Image* image = button ? button->targetGraphic() : nullptr;
    if (image && !picture.empty()) image->setSprite(picture);
    engine::Text* text = label.get();
    if (!text) return;
    // A label kept in the current language by a TextScript keeps the state's
    // tag, so a language change relabels it.
    const std::string& tag = on ? tagOn : tagOff;
    // A script on the label's own object wins over one on the switch's object. With neither, the
    // text is translated once, here, and a later language change does not reach it.
    auto* script = text->gameObject().getComponent<TextScript>();
    if (!script) script = gameObject().getComponent<TextScript>();  // a button's label
    if (script)
        script->setTagName(tag);
    else
        text->setText(Idioma::getText(tag));
}
