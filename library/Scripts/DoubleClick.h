#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Input.h"

// Turns `numeberOfClicks` presses within `clickdelay` seconds into one
// onDoubleClick.
class DoubleClick : public engine::Component, public engine::PointerDownHandler {
public:
    float clickdelay = 0.5f;
    std::int32_t numeberOfClicks = 2;
    engine::Event<> onDoubleClick;
    // Presses of the current series, and the time of its first press.
    float clicked = 0.0f;
    float clicktime = 0.0f;

    void onPointerDown() override;
};
