#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace engine {

// The tints of a button in each of its states. The drawn colour is the
// state's colour times the multiplier, blended over fadeDuration.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f;
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;
};

// A pressable widget. A click runs the listeners of onClick() when the
// button is active, enabled and interactable.
class Button : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
public:
    enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);
    const ColorBlock& colors() const { return colors_; }
    void setColors(const ColorBlock& colors);
    // The image the state colours tint; by default the image on the
    // button's own object.
    Image* targetGraphic() const;
    void setTargetGraphic(Image* image) { target_ = image; }
    Event<>& onClick() { return onClick_; }

    // Hover state, set by backends with a pointer.
    void setHighlighted(bool highlighted);
    State state() const;
    // The tint the current state gives the target graphic.
    Color stateColor() const;

    void onPointerDown() override;
    void onPointerUp() override;
    void onPointerClick() override;

protected:
    // A button hidden while held does not come back pressed.
    void onDisable() override {
        pressed_ = false;
        highlighted_ = false;
    }

private:
    bool interactable_ = true;
    bool pressed_ = false;
    bool highlighted_ = false;
    ColorBlock colors_;
    Ref<Image> target_;
    Event<> onClick_;
};

}  // namespace engine
