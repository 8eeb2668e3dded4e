#include "game/Scripts/FadeWhenDisabled.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void FadeWhenDisabled::onUpdate() {
    const engine::Button* button = gameObject().getComponent<engine::Button>();
    const bool off = button && !button->interactable();
    if (off != faded_) fade(off);
}

void FadeWhenDisabled::fade(bool off) {
    faded_ = off;
    if (off) {
        texts_.clear();
        for (engine::Text* text : gameObject().getComponentsInChildren<engine::Text>(true)) {
            texts_.push_back({text, text->color()});
            engine::Color c = text->color();
            c.a *= fadedAlpha;
            text->setColor(c);
        }
    } else {
        for (const Shown& shown : texts_)
            if (engine::Text* text = shown.text.get()) text->setColor(shown.color);
        texts_.clear();
    }
    engine::world().markChanged();
}
