#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// Sits on a button and fades the texts and pictures below it (a hint's
// price badge) while the button cannot be pressed, so a key that is off
// looks off; the button's own picture fades with its disabled colour.
class FadeWhenDisabled : public engine::Component {
public:
    // The share of their own opacity the texts and pictures keep while off.
    float fadedAlpha = 0.4f;

    bool faded() const { return faded_; }

protected:
    void onUpdate() override;

private:
    void fade(bool off);

    bool faded_ = false;
    struct Shown {
        engine::Ref<engine::Text> text;
        engine::Color color;
    };
    std::vector<Shown> texts_;
    struct ShownImage {
        engine::Ref<engine::Image> image;
        engine::Color color;
    };
    std::vector<ShownImage> images_;
};
