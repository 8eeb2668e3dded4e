/*
 * Counts timeSeconds down to zero and shows the rest as text and as a bar. The time left is split
 * in two: seconds holds whole seconds and miliseconds the hundredths of the one in progress. Each
 * frame onUpdate passes its time to countDown, which borrows a second when the hundredths run out,
 * refreshes the display, ticks near the end and calls finish once. A created timer is paused until
 * startTime or quitPause.
 */
#include "library/Scripts/Timer.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Context.h"
#include "engine/core/Object.h"
#include "library/Scripts/Components/ComponentSo.h"

namespace {
// With 60 seconds the ticks begin once more than 54 of them are used.
constexpr float kWarningShare = 0.9f;
constexpr float kTickEvery = 0.5f;
}  // namespace

void Timer::onCreate() {
    isTimeFinish = false;
    isPauseTime = true;
    // Ready to count the full time, so that quitPause() alone starts it.
    seconds = static_cast<float>(timeSeconds);
    miliseconds = 0.0f;
    engine::AudioSource* source = gameObject().getComponent<engine::AudioSource>();
    FSXSource = source ? source : &gameObject().addComponent<engine::AudioSource>();
}

void Timer::startTime() {
    resetTime();
    isPauseTime = false;
}

void Timer::resetTime() {
    // Without this a finished timer would stay still, since onUpdate returns early while it is
    // set; the pause is left as it was.
    isTimeFinish = false;
    miliseconds = 0.0f;
    seconds = static_cast<float>(timeSeconds);
    refreshDisplay();
}

void Timer::pause() { isPauseTime = true; }

void Timer::quitPause() { isPauseTime = false; }

void Timer::upTime(std::int32_t secondsUp) { seconds += static_cast<float>(secondsUp); }

float Timer::getAmount() const {
    // A timer of no time has used all of it.
    if (timeSeconds <= 0) return 1.0f;
    const float total = static_cast<float>(timeSeconds);
    // The fraction of a hundredth is dropped. With 60 seconds in all, 5 left and miliseconds at
    // 50.7, left is 5.5 and the share used 54.5 / 60, about 0.908.
    const float left = seconds + std::trunc(miliseconds) / 100.0f;
    return (total - left) / total;
}

std::string Timer::formatSeconds(float value) {
    const long whole = std::lround(value);
    char digits[32];
    // The sign is added apart, so that it does not use up one of the three digits: 7 gives "007"
    // and -1 gives "-001".
    std::snprintf(digits, sizeof digits, "%03ld", std::labs(whole));
    return (whole < 0 ? "-" : "") + std::string(digits);
}

void Timer::onUpdate() {
    if (isPauseTime || isTimeFinish) return;
    countDown(engine::time().deltaTime());
}

void Timer::countDown(float dt) {
    if (miliseconds <= 0.0f) {
        // A count of 0 goes to -1, which is the sign that time is up; the check stops it from
        // going lower.
        if (seconds >= 0.0f) seconds -= 1.0f;
        // The overshoot is carried into the new second; dropping it would
        // make every second last up to a frame longer.
        miliseconds += 100.0f;
    }
    miliseconds -= dt * 100.0f;
    refreshDisplay();
    const float amount = getAmount();
    // When seconds has just reached -1 the share is 1 or more, so no tick sounds on the step that
    // finishes.
    if (amount > kWarningShare && amount < 1.0f) warn(dt);
    if (seconds < 0.0f) finish();
}

void Timer::refreshDisplay() {
    if (engine::Text* text = textTime.get()) text->setText(formatSeconds(seconds));
    if (engine::Image* bar = timeBar.get()) bar->setFillAmount(getAmount());
}

void Timer::warn(float dt) {
    timeChangeSound += dt;
    // The time gathers over several steps, so ticks come a little more than half a second apart.
    if (timeChangeSound <= kTickEvery) return;
    timeChangeSound = 0.0f;
    if (engine::AudioSource* source = FSXSource.get()) ComponentSo::Play(*source, neutral);
}

void Timer::finish() {
    isTimeFinish = true;
    // Replaces the "-001" and the share past 1 that refreshDisplay may have written earlier in the
    // same step.
    if (engine::Text* text = textTime.get()) text->setText("000");
    if (engine::Image* bar = timeBar.get()) bar->setFillAmount(1.0f);
}
