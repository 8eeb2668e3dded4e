/*
 * Moves an object back to its resting place with a damped glide run in fixed steps. Enabling sets
 * the start position and starts a delay routine, which raises the move flag that both update
 * methods test.
 */
#include "library/Scripts/Plugins/Appear.h"

#include <cmath>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "engine/core/SmoothDamp.h"
#include "engine/core/Time.h"
#include "library/Scripts/MotionSetting.h"

void Appear::onCreate() { startPos = gameObject().transform().localPosition; }

void Appear::onEnable() {
    // A new entrance starts from rest, even when the last one was cut short.
    move = false;
    // Leftover speed from a glide cut short would otherwise carry into this one.
    velocity = {};
    if (MotionSetting::reduced()) {
        gameObject().transform().localPosition = startPos;
        return;
    }
    gameObject().transform().localPosition = startPos + distance;
    startRoutine(moveAfterDelay());
}

engine::Routine Appear::moveAfterDelay() {
    co_await engine::waitSeconds(delay);
    move = true;
}

void Appear::onUpdate() {
    constexpr float rest = 0.01f;
    const engine::Vec3 at = gameObject().transform().localPosition;
    // Speed counts as well as distance, so frames keep coming if the object crosses its resting
    // place while still moving.
    const bool away = std::abs(at.x - startPos.x) > rest || std::abs(at.y - startPos.y) > rest ||
                      std::abs(velocity.x) > rest || std::abs(velocity.y) > rest;
    if (move && away) engine::world().requestFrame();
}

void Appear::onFixedUpdate() {
    if (!move) return;
    engine::Vec3& position = gameObject().transform().localPosition;
    // smoothDamp updates velocity in place, so it must persist between steps.
    position = engine::smoothDamp(position, startPos, velocity, smoothTime, engine::unlimitedSpeed,
                                  engine::Time::fixedDeltaTime);
}
