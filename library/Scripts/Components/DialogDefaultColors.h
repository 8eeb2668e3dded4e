#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

// The colour set of the dialogs below it; the screen sets the colours.
class DialogDefaultColors : public engine::Component {
public:
    // The layer that covers the screen behind a dialog.
    engine::Color colorBackgroundTransparent{0.0f, 0.0f, 0.0f, 0.5f};
    // The dialog's panel.
    engine::Color colorBackground = engine::Color::white();
    engine::Color colorTexts = engine::Color::black();
    engine::Color colorButtons{0.2f, 0.2f, 0.2f, 1.0f};
    engine::Color colorButtonsText = engine::Color::white();
};
