#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

// Slides its object into place each time it is shown: it starts at
// `distance` from its resting place, waits `delay`, then glides back.
class Appear : public engine::Component {
public:
    engine::Vec3 distance;
    float delay = 0.0f;
    float smoothTime = 0.5f;
    // The resting place: the local position when the component was created.
    engine::Vec3 startPos;
    bool move = false;
    engine::Vec3 velocity;

protected:
    void onCreate() override;
    void onEnable() override;
    void onFixedUpdate() override;
    // Asks for frames while it moves: its fixed steps come only with frames.
    void onUpdate() override;

private:
    engine::Routine moveAfterDelay();
};
