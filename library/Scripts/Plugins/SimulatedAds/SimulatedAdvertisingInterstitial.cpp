/*
 * Plays one loaded interstitial: show uses it up, opens the card on the main thread and queues the
 * listener's events for the service's thread. The state goes from Ready to Shown, and destroy ends
 * it from either. The mutex guards the state and the listener, which are reached from both
 * threads.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdvertisingInterstitial.h"

#include <utility>

#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdCard.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdEvent.h"

SimulatedAdvertisingInterstitial::SimulatedAdvertisingInterstitial(std::weak_ptr<SimulatedAdsRuntime> runtime,
                                                                   std::string unit, int number)
    : runtime_(std::move(runtime)), unit_(std::move(unit)), number_(number) {}

void SimulatedAdvertisingInterstitial::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

bool SimulatedAdvertisingInterstitial::canShow() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Ready;
}

// The queued event holds the ad, so the ad outlives its owner's last reference until the event has
// run. This needs the ad to be owned by a shared_ptr.
template <class Pick, class... Args>
void SimulatedAdvertisingInterstitial::emit(Pick pick, Args... args) {
    emitAdEvent(runtime_, [self = shared_from_this()] { return self->liveListener(); }, pick, args...);
}

// Returns a copy, so the handler runs with the mutex free and may itself call setListener or
// destroy.
SimulatedAdvertisingInterstitial::Listener SimulatedAdvertisingInterstitial::liveListener() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Destroyed ? Listener{} : listener_;
}

void SimulatedAdvertisingInterstitial::show() {
    note("show interstitial advertising");
    State state;
    {
        std::lock_guard lock(mutex_);
        state = state_;
        // Tested and changed under one lock, so of two calls only one gets to show. The ad is used
        // up even if the show then fails: a second try reports that it was shown already.
        if (state == State::Ready) state_ = State::Shown;
    }
    if (state != State::Ready) {
        // After destroy the listener is empty, so that message reaches the log alone.
        failToShow(state == State::Shown ? "the interstitial was shown already" : "the interstitial was destroyed");
        return;
    }
    auto runtime = runtime_.lock();
    if (runtime && runtime->settings().fail == SimulatedAdsSettings::Fail::Show) {
        failToShow("the interstitial could not be shown (simulated failure)");
        return;
    }
    SimulatedAdCard* card = SimulatedAdCard::open(SimulatedAdCard::Kind::Interstitial);
    if (!card) {
        failToShow("the interstitial card could not be drawn");
        return;
    }
    // The card keeps the ad while it shows, as a service keeps the ad it
    // plays even when the app lets go of it.
    card->onClosed = [self = shared_from_this()](bool) {
        self->note("interstitial closed");
        self->emit([](const Listener& l) { return l.closed; });
    };
    note("interstitial shown " + responseInfo());
    // Queued in the order opened, impression, paid; closed is queued later, when the card reports
    // it.
    emit([](const Listener& l) { return l.opened; });
    emit([](const Listener& l) { return l.impression; });
    emit([](const Listener& l) { return l.paid; }, AdvertisingPlatform::Paid{1200, "EUR"});
}

void SimulatedAdvertisingInterstitial::failToShow(const std::string& error) {
    note("interstitial failed to show: " + error);
    emit([](const Listener& l) { return l.failedToShow; }, error);
}

// Events still queued find an empty listener and call nothing. A card already open is left on
// screen.
void SimulatedAdvertisingInterstitial::destroy() {
    std::lock_guard lock(mutex_);
    state_ = State::Destroyed;
    listener_ = {};
}

std::string SimulatedAdvertisingInterstitial::responseInfo() const {
    return "simulated interstitial #" + std::to_string(number_) + " for " + unit_;
}

void SimulatedAdvertisingInterstitial::note(const std::string& text) const {
    if (auto runtime = runtime_.lock()) runtime->note(text);
}
