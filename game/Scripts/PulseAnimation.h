#pragma once

#include "engine/core/Component.h"

// A looping "breathing" animation: while enabled, its object's scale swells
// and shrinks around 1 on the x and y axes. Switching the component off
// stops it where it is; the caller puts the scale back.
class PulseAnimation : public engine::Component {
public:
    float amplitude = 0.12f;  // largest change of scale, either way
    float period = 0.5f;      // seconds of one swell and shrink

protected:
    void onEnable() override { elapsed_ = 0.0f; }
    void onUpdate() override;

private:
    float elapsed_ = 0.0f;
};
