#pragma once

#include "engine/core/Component.h"

// A short one-off "pop": after `delay` seconds its object grows from
// `from` past its own size to `peak` and settles at 1, in `duration`
// seconds. restart() plays it again; when it ends the scale stays at 1.
class PopAnimation : public engine::Component {
public:
    float delay = 0.0f;
    float duration = 0.45f;
    float from = 0.4f;
    float peak = 1.25f;

    void restart();
    bool running() const { return elapsed_ < delay + duration; }
    // The scale at `t` seconds into the pop (after the delay).
    float scaleAt(float t) const;

protected:
    void onEnable() override { restart(); }
    void onUpdate() override;

private:
    void show(float scale);
    float elapsed_ = 0.0f;
};
