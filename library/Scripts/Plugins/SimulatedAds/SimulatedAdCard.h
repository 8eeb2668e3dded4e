#pragma once

#include <functional>

#include "engine/core/Component.h"

// What a simulated full-screen ad does on screen: an interstitial shows
// the seconds left and then its close button; a rewarded video counts
// down to its reward, fills its progress bar and can be closed at any
// time, early without the reward. Time is the frames' unscaled time, so a
// scripted run's wait plays the video.
//
// Sits on the root of an "AdInterstitial" or "AdRewarded" card (see
// open). Its handlers run on the main thread, each at most once.
class SimulatedAdCard : public engine::Component {
public:
    enum class Kind { Interstitial, Rewarded };

    static constexpr float closableAfterSeconds = 3.0f;
    static constexpr float videoSeconds = 5.0f;

    explicit SimulatedAdCard(Kind kind) : kind_(kind) {}

    // Opens the card of kind over every screen, kept across screen
    // changes, registering its template if needed; nullptr when it cannot
    // be made.
    static SimulatedAdCard* open(Kind kind);

    // The video has played to its end.
    std::function<void()> onRewarded;
    // The player closed the card.
    std::function<void(bool rewarded)> onClosed;

    bool closable() const;
    bool rewarded() const { return rewarded_; }
    // As a press of the close button: nothing until the card is closable.
    void close();

protected:
    void onCreate() override;
    void onUpdate() override;

private:
    void refresh();

    Kind kind_;
    float elapsed_ = 0.0f;
    bool rewarded_ = false;
    bool closed_ = false;
};
