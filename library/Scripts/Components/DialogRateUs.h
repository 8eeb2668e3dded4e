#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

// Asks the player to rate the app after 8 openings of its screen and 2
// days after the first of them, unless a server message was put up in
// this opening. "Rate now" silences it for good once a store page was
// opened; "no thanks" starts the count again.
class DialogRateUs : public engine::Component {
public:
    engine::Ref<engine::Object> body;

    static constexpr std::int32_t DAYS_UNTIL_PROMPT = 2;
    static constexpr std::int32_t LAUNCH_UNTIL_PROMPT = 8;
    inline static const char* dontShowAgainKey = "dontShowAgainRate2";
    inline static const char* launchCountKey = "LaunchCount1";
    inline static const char* firstLaunchKey = "FirtsLaunch";

    // Whole seconds since 1970-01-01 UTC, despite the name.
    static std::int64_t GetCurrentUnixTimestampMillis();
    // Whether the prompt is due: the sum and comparison in single precision.
    static bool isDue(float firstLaunch, std::int64_t now);

protected:
    void onStart() override;

private:
    void rateNow();
    void noThanks();
};
