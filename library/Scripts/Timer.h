#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// A countdown: whole seconds left on `textTime`, share of time used on
// `timeBar`, and a warning tick in the last tenth of the time. It is held
// until startTime() or quitPause().
class Timer : public engine::Component {
public:
    std::int32_t timeSeconds = 200;
    // Whole seconds left; below 0 once the time is out.
    float seconds = 0.0f;
    // Hundredths left in the current second, 100 down to 0.
    float miliseconds = 0.0f;
    bool isPauseTime = true;
    bool isTimeFinish = false;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Image> timeBar;
    std::shared_ptr<const engine::AudioClip> neutral;
    engine::Ref<engine::AudioSource> FSXSource;
    // Time gathered since the last warning tick.
    float timeChangeSound = 0.0f;

    void startTime();
    // Full time again, not finished; running or held as before.
    void resetTime();
    void pause();
    void quitPause();
    void upTime(std::int32_t secondsUp);
    // 0 at the start, 1 (or a little more) when the time is out.
    float getAmount() const;

    // At least three digits: 200, 045, 000, -001.
    static std::string formatSeconds(float value);

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void countDown(float dt);
    void refreshDisplay();
    void warn(float dt);
    void finish();
};
