#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A picture or a plain coloured rectangle. With the filled kind, only the
// fill amount (0..1) of it is drawn, from left to right.
class Image : public Component {
public:
    enum class Kind { Simple, Filled };

    Color color() const { return color_; }
    void setColor(Color color);
    // Name of a packed picture; "" draws a plain rectangle.
    const std::string& sprite() const { return sprite_; }
    void setSprite(std::string sprite);
    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);  // clamped to 0..1
    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    // Rounded corners in layout units (0: square).
    float cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(float radius);
    // Whether taps on it stop here (the default) or reach what is drawn
    // under it: a notice over the screen that blocks nothing.
    bool catchesTaps() const { return catchesTaps_; }
    void setCatchesTaps(bool catches) { catchesTaps_ = catches; }
    // A ring drawn around the rectangle, `outlineWidth` layout units wide
    // (0: none), so that a control stands out from what lies around it.
    // The ring is left off while the button it belongs to cannot be
    // pressed: a control that is off looks flat, not only paler.
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void setOutline(Color color, float width);

private:
    Color color_ = Color::white();
    std::string sprite_;
    float fillAmount_ = 1.0f;
    Kind kind_ = Kind::Simple;
    float cornerRadius_ = 0.0f;
    bool catchesTaps_ = true;
    Color outlineColor_ = Color::clear();
    float outlineWidth_ = 0.0f;
};

}  // namespace engine
