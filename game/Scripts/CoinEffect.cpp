/*
 * Flies a coin in a straight line to a point fixed at launch, then pays and destroys it.
 * StartLerping records the start, end and time, and the updates do nothing before it. Both place
 * the coin from the elapsed time, so extra frames don't change its speed.
 */
#include "game/Scripts/CoinEffect.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Context.h"

void CoinEffect::StartLerping() {
    isLerping = true;
    timeStartedLerping_ = engine::time().time();
    startPosition_ = gameObject().worldPosition();
    const engine::Object* target = endGameObject.get();
    // Without a target the coin stays in place for its flight time and still pays.
    endPosition_ = target ? target->worldPosition() : startPosition_;
    if (engine::Text* counter = textDown.get()) counter->setText(countedDown(counter->text()));
    if (timeTakenDuringLerp <= 0.0f) {
        gameObject().setWorldPosition(endPosition_);
        land();
    }
}

std::string CoinEffect::countedDown(const std::string& text) {
    std::string digits;
    std::copy_if(text.begin(), text.end(), std::back_inserter(digits), [](char c) { return c != '+'; });
    const auto blank = [](unsigned char c) { return std::isspace(c) != 0; };
    digits.erase(digits.begin(), std::find_if_not(digits.begin(), digits.end(), blank));
    digits.erase(std::find_if_not(digits.rbegin(), digits.rend(), blank).base(), digits.end());
    int left = 0;
    const char* end = digits.data() + digits.size();
    const auto [at, error] = std::from_chars(digits.data(), end, left);
    // The whole rest must be a number: "+12" gives "+11", while "+3x" comes back unchanged.
    if (digits.empty() || error != std::errc() || at != end) return text;
    return left == 1 ? "" : "+" + std::to_string(static_cast<long long>(left) - 1);
}

void CoinEffect::onFixedUpdate() {
    if (!isLerping) return;
    if (moveAlong() >= 1.0f) land();
}

void CoinEffect::onUpdate() {
    if (!isLerping) return;
    moveAlong();
    engine::world().requestFrame();
}

float CoinEffect::moveAlong() {
    const double elapsed = engine::time().time() - timeStartedLerping_;
    // One second into a four-second flight gives 0.25; a late step is held at 1, so the coin never
    // overshoots.
    const float t = timeTakenDuringLerp <= 0.0f
                        ? 1.0f
                        : std::clamp(static_cast<float>(elapsed / timeTakenDuringLerp), 0.0f, 1.0f);
    gameObject().setWorldPosition(startPosition_ + (endPosition_ - startPosition_) * t);
    return t;
}

void CoinEffect::land() {
    // Lowered first, so that no later update can land the coin and pay again.
    isLerping = false;
    if (pay) pay();
    engine::world().destroy(gameObject());
}
