/*
 * Steps a setting through its choices from one button. Enabling shows the stored choice on the
 * label; a click stores the following one, relabels the button and speaks it. The screen has to
 * fill tags, choice and choose before the component starts, or no click is wired.
 */
#include "library/Scripts/Components/SettingSwitch.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Idiomes/TextScript.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/SpokenMode.h"

void SettingSwitch::onEnable() {
    if (!tags.empty() && choice) showChoice(choice());
}

void SettingSwitch::onStart() {
    button_ = gameObject().getComponent<engine::Button>();
    if (!button_ || tags.empty() || !choice || !choose) {
        Logs::error("SettingSwitch: no button, choices or setting on " + gameObject().path());
        return;
    }
    // The listener holds a Ref instead of this, so a click does nothing once the Ref comes back
    // empty.
    engine::Ref<SettingSwitch> self(this);
    button_->onClick().addListener([self] {
        if (SettingSwitch* setting = self.get()) setting->next();
    });
}

void SettingSwitch::next() {
    if (tags.empty() || !choice || !choose) return;
    const int count = static_cast<int>(tags.size());
    const int now = choice();
    // An index out of range also goes to the first choice: with three tags, 0 gives 1 and 1 gives
    // 2, while 2, -1 and 7 give 0.
    const int following = now >= 0 && now < count - 1 ? now + 1 : 0;
    choose(following);
    showChoice(following);
    // The focus stays on the switch: what it now says is said again.
    SpokenMode::say(Idioma::getText(tags[static_cast<std::size_t>(following)]));
}

void SettingSwitch::showChoice(int index) {
    if (index < 0 || index >= static_cast<int>(tags.size())) index = 0;
    // The button's label is kept in the current language by its TextScript.
    if (auto* script = gameObject().getComponent<TextScript>()) script->setTagName(tags[static_cast<std::size_t>(index)]);
}
