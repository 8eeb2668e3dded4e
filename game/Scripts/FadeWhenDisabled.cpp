/*
 * Compares the button's state with faded_ on every update and, when they differ, has fade either
 * store and dim the colours below the button or put the stored ones back.
 */
#include "game/Scripts/FadeWhenDisabled.h"

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"

void FadeWhenDisabled::onUpdate() {
    const engine::Button* button = gameObject().getComponent<engine::Button>();
    const bool off = button && !button->interactable();
    // Fading runs on a change only: repeated on a dimmed text it would store the dimmed colour and
    // multiply again, 1.0 to 0.4 to 0.16.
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
        images_.clear();
        const engine::Image* own = gameObject().getComponent<engine::Image>();
        for (engine::Image* image : gameObject().getComponentsInChildren<engine::Image>(true)) {
            if (image == own) continue;
            images_.push_back({image, image->color()});
            engine::Color c = image->color();
            c.a *= fadedAlpha;
            image->setColor(c);
        }
    } else {
        // The whole stored colour returns, so one set while the button was off is overwritten; a
        // reference that gives null is skipped.
        for (const Shown& shown : texts_)
            if (engine::Text* text = shown.text.get()) text->setColor(shown.color);
        for (const ShownImage& shown : images_)
            if (engine::Image* image = shown.image.get()) image->setColor(shown.color);
        texts_.clear();
        images_.clear();
    }
    engine::world().markChanged();
}
