#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Plugins/SimulatedAds/MediationPlatform.h"

// Turns the button on its object into the rewarded-video button: enabled
// only while a video of the mediation service is loaded; a press shows it,
// and a watched video pays AppParams::rewardedCoins once, with the toast.
// After a video, watched, closed early or failed, the next one loads.
// Main thread only; the service's answers are handed to it.
class RewardedAdsButton : public engine::Component {
public:
    // The press: disables the button and shows the video when one is ready.
    void ShowAd();
    std::string getMediationID() const;

    // For tests and scripts: the ad held, and whether it is loading.
    MediationPlatform::Rewarded* rewardedVideoAd() const;
    bool isLoading() const;

    // What a video's events act on; it outlives the component while a
    // video is on screen, so that a late reward is still paid.
    struct Video;

protected:
    void onCreate() override;
    void onDestroy() override;

private:
    void EnableAds();

    engine::Ref<engine::Button> _showAdButton;
    std::shared_ptr<Video> video_;
};
