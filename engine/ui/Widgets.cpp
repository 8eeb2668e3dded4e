/*
 * Changes to texts, images, buttons and scroll areas are stored in the component, and the current
 * world is then marked as changed through changed(). A button keeps flags for interactable,
 * pressed and highlighted, from which state() and then stateColor() work out its look when asked,
 * so no colour is stored on a change of state. A scroll area holds its offset within a range
 * worked out from its content's height and its own shown height.
 */
#include <algorithm>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
// With no context there is no world to mark, so a widget can be set up before one exists.
void changed() {
    if (hasContext()) ctx().world().markChanged();
}
}  // namespace

void Text::setText(std::string text) {
    // Setting the same text again leaves the world unmarked, so a label may be rewritten
    // repeatedly without counting as a change.
    if (text == text_) return;
    text_ = std::move(text);
    changed();
}
void Text::setColor(Color color) {
    color_ = color;
    changed();
}
void Text::setFontSize(int size) {
    fontSize_ = size;
    changed();
}
void Text::setAlignment(TextAlign align) {
    alignment_ = align;
    changed();
}
void Text::setBold(bool bold) {
    bold_ = bold;
    changed();
}

void Image::setColor(Color color) {
    color_ = color;
    changed();
}
void Image::setSprite(std::string sprite) {
    sprite_ = std::move(sprite);
    changed();
}
void Image::setFillAmount(float amount) {
    fillAmount_ = std::clamp(amount, 0.0f, 1.0f);
    changed();
}
void Image::setKind(Kind kind) {
    kind_ = kind;
    changed();
}
void Image::setCornerRadius(float radius) {
    cornerRadius_ = radius;
    changed();
}
void Image::setOutline(Color color, float width) {
    outlineColor_ = color;
    outlineWidth_ = std::max(0.0f, width);
    changed();
}

void Button::setInteractable(bool interactable) {
    if (interactable == interactable_) return;
    interactable_ = interactable;
    // Disabling in mid-press drops the press; otherwise state() would report Pressed as soon as
    // the button was enabled again.
    if (!interactable) pressed_ = false;
    changed();
}
void Button::setColors(const ColorBlock& colors) {
    colors_ = colors;
    changed();
}
Image* Button::targetGraphic() const {
    if (Image* image = target_.get()) return image;
    return gameObject().getComponent<Image>();
}
void Button::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    changed();
}
// The order of the tests is the priority: a disabled button shows as disabled even under the
// pointer, and a press hides the highlight.
Button::State Button::state() const {
    if (!interactable_) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (highlighted_) return State::Highlighted;
    return State::Normal;
}
Color Button::stateColor() const {
    Color c;
    switch (state()) {
        case State::Normal: c = colors_.normalColor; break;
        case State::Highlighted: c = colors_.highlightedColor; break;
        case State::Pressed: c = colors_.pressedColor; break;
        case State::Selected: c = colors_.selectedColor; break;
        case State::Disabled: c = colors_.disabledColor; break;
    }
    // The multiplier scales alpha too, and results stop at 1: a channel of 0.8 times 1.5 gives 1,
    // not 1.2.
    const float k = colors_.colorMultiplier;
    return {std::min(1.0f, c.r * k), std::min(1.0f, c.g * k), std::min(1.0f, c.b * k), std::min(1.0f, c.a * k)};
}
void Button::onPointerDown() {
    if (!interactable_) return;
    pressed_ = true;
    changed();
}
void Button::onPointerUp() {
    if (!pressed_) return;
    pressed_ = false;
    changed();
}
void Button::onPointerClick() {
    // A click is tested afresh, since the button may have been disabled or hidden after the
    // pointer went down.
    if (!interactable_ || !isActiveAndEnabled() || !gameObject().activeInHierarchy()) return;
    onClick_.invoke();
}

float ScrollRect::contentHeight() const {
    const Object* c = content_.get();
    return c ? c->transform().size.y : 0.0f;
}
void ScrollRect::setContentHeight(float height) {
    if (Object* c = content_.get()) {
        c->transform().size.y = height;
        // A shorter content shrinks the range, so the old offset is clamped again: with a viewport
        // of 300, going from 1000 to 500 at offset 600 leaves 200.
        setOffset(offset_);
        changed();
    }
}
float ScrollRect::maxOffset() const {
    return std::max(0.0f, contentHeight() - gameObject().shownSize().y);
}
void ScrollRect::setOffset(float offset) {
    // std::clamp needs its lower bound not above the upper one; maxOffset() guarantees that by
    // returning 0 when the content is shorter than the viewport or absent.
    offset_ = std::clamp(offset, 0.0f, maxOffset());
    changed();
}

}  // namespace engine
