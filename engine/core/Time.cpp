/*
 * Advances scaled, real and fixed-step time from one frame length; beginFrame fills the
 * accumulator that takeFixedSteps empties.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(float realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0f, maximumDeltaTime);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    fixedAccumulator_ += deltaTime_;
    ++frameCount_;
}

int Time::takeFixedSteps() {
    // A small tolerance keeps 0.02 s frames from losing a step to rounding.
    constexpr double tolerance = 1e-7;
    int steps = 0;
    while (fixedAccumulator_ + tolerance >= fixedDeltaTime && steps < 20) {
        fixedAccumulator_ -= fixedDeltaTime;
        fixedTime_ += fixedDeltaTime;
        ++steps;
    }
    // A scale of 2 can make 33 steps due in one frame: 20 run and the backlog is dropped.
    if (steps == 20) fixedAccumulator_ = 0.0;
    return steps;
}

}  // namespace engine
