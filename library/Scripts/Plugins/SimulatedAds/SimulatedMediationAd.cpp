/*
 * Takes one ad through its states: load moves it to Loading, the answer posted to the runtime
 * makes it Ready or Idle, show turns Ready into Showing and opens a card, and closing the card
 * brings it back to Idle. One mutex guards the state, the listener and the show count. Callbacks
 * and card drawing happen with it released, because info and closeCard take it again and it is not
 * recursive. The runtime is held weakly, so an ad that outlives it writes no notes and posts no
 * loads.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedMediationAd.h"

#include <utility>

#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdCard.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdEvent.h"

// The four values set here are const and so are read without the mutex. The ad must be owned by a
// shared_ptr, since load, show and emit call shared_from_this, which throws bad_weak_ptr
// otherwise.
template <class Base, class Listener>
SimulatedMediationAd<Base, Listener>::SimulatedMediationAd(std::weak_ptr<SimulatedAdsRuntime> runtime, std::string unit,
                                                           int rewardAmount, Impression impression)
    : runtime_(std::move(runtime)), unit_(std::move(unit)), rewardAmount_(rewardAmount), impression_(std::move(impression)) {}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

template <class Base, class Listener>
template <class Pick, class... Args>
void SimulatedMediationAd<Base, Listener>::emit(Pick pick, Args... args) {
    // Passes a way to fetch the listener instead of a copy of it, so a destroy or a new
    // setListener that comes before the fetch still takes effect.
    emitAdEvent(runtime_, [self = this->shared_from_this()] { return self->liveListener(); }, pick, args...);
}

template <class Base, class Listener>
Listener SimulatedMediationAd<Base, Listener>::liveListener() const {
    std::lock_guard lock(mutex_);
    // The state is tested although destroy clears the listener, because a setListener after
    // destroy still stores one.
    return state_ == State::Destroyed ? Listener{} : listener_;
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::load() {
    const char* kind = rewarded ? "rewarded video" : "interstitial";
    {
        std::lock_guard lock(mutex_);
        // A load while the ad shows fetches the next one (the usual call
        // when the reward arrives).
        if (state_ == State::Destroyed) return;
        if (state_ == State::Loading) {
            // The load under way answers for both.
            if (auto runtime = runtime_.lock()) runtime->note(std::string("mediation ") + kind + " already loading " + unit_);
            return;
        }
        // Loading also replaces Ready, so isReady is false until the new answer comes.
        state_ = State::Loading;
    }
    note(std::string("mediation load ") + kind + " " + unit_);
    auto runtime = runtime_.lock();
    if (!runtime) return;
    // The job owns the ad, so the caller may let go of it during the delay.
    runtime->later([self = this->shared_from_this()] { self->answerLoad(); });
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::answerLoad() {
    auto runtime = runtime_.lock();
    if (!runtime) return;
    const SimulatedAdsSettings& settings = runtime->settings();
    std::string error;
    // fail=load is tested first, so its message wins when there is no fill either.
    if (settings.fail == SimulatedAdsSettings::Fail::Load)
        error = "the ad could not be loaded (simulated failure)";
    else if (!settings.fill)
        error = "no fill: no ad is available";
    Listener listener;
    {
        std::lock_guard lock(mutex_);
        // A destroy during the delay has changed the state; the answer is then dropped without a
        // note or a callback.
        if (state_ != State::Loading) return;
        state_ = error.empty() ? State::Ready : State::Idle;
        // Copied under the same lock as the state change but called after it is released, so a
        // callback may call show or load on this ad without deadlock.
        listener = listener_;
    }
    const char* kind = rewarded ? "rewarded video" : "interstitial";
    if (!error.empty()) {
        note(std::string("mediation ") + kind + " failed to load: " + error);
        if (listener.loadFailed) listener.loadFailed(error);
        return;
    }
    note(std::string("mediation ") + kind + " ready " + unit_);
    if (listener.loaded) listener.loaded(info());
}

template <class Base, class Listener>
bool SimulatedMediationAd<Base, Listener>::isReady() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Ready;
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::show() {
    note(rewarded ? "show rewarded video" : "show interstitial mediation");
    bool ready;
    {
        std::lock_guard lock(mutex_);
        // The test and the change to Showing share one lock, so two shows racing for one ready ad
        // cannot both pass.
        ready = state_ == State::Ready;
        if (ready) {
            state_ = State::Showing;
            ++shows_;
        }
    }
    if (!ready) {
        failToShow("no ad is ready");
        return;
    }
    auto runtime = runtime_.lock();
    // With fail=show the ready ad is still used up: failToShow takes it from Showing to Idle, and
    // a new load is needed.
    if (runtime && runtime->settings().fail == SimulatedAdsSettings::Fail::Show) {
        failToShow("the ad could not be shown (simulated failure)");
        return;
    }
    SimulatedAdCard* card =
        SimulatedAdCard::open(rewarded ? SimulatedAdCard::Kind::Rewarded : SimulatedAdCard::Kind::Interstitial);
    if (!card) {
        failToShow("the ad card could not be drawn");
        return;
    }
    // The card keeps the ad while it shows, as a service keeps the ad it
    // plays even when the app lets go of it.
    if constexpr (rewarded) {
        card->onRewarded = [self = this->shared_from_this()] {
            self->note("reward " + std::to_string(self->rewardAmount_));
            self->emit([](const Listener& l) { return l.rewarded; }, self->info(),
                       MediationPlatform::Reward{"coins", self->rewardAmount_});
        };
    }
    card->onClosed = [self = this->shared_from_this()](bool earned) { self->closeCard(earned); };
    note(std::string(rewarded ? "rewarded video" : "mediation interstitial") + " shown " + info());
    emit([](const Listener& l) { return l.displayed; }, info());
    // The data is taken now, so the impression keeps this show's number whenever it runs. It
    // bypasses the listener, so destroy does not hold it back.
    if (impression_ && runtime)
        runtime->later([impression = impression_, data = info()] { impression(data, "{\"ad\": \"" + data + "\"}"); });
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::closeCard(bool earned) {
    {
        std::lock_guard lock(mutex_);
        // Other states stay as they are. If the reward callback calls load, the state goes from
        // Showing to Loading and perhaps Ready, and closing the card must not discard that next
        // ad.
        if (state_ == State::Showing) state_ = State::Idle;
    }
    if constexpr (rewarded)
        note(earned ? "rewarded video closed after its end" : "rewarded video closed early: no reward");
    else
        note("mediation interstitial closed");
    emit([](const Listener& l) { return l.closed; }, info());
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::failToShow(const std::string& error) {
    {
        std::lock_guard lock(mutex_);
        // A show refused while a load is under way leaves Loading alone, so that load still gets
        // its answer.
        if (state_ == State::Showing) state_ = State::Idle;
    }
    note(std::string(rewarded ? "rewarded video" : "mediation interstitial") + " failed to show: " + error);
    emit([](const Listener& l) { return l.displayFailed; }, error, info());
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::destroy() {
    std::lock_guard lock(mutex_);
    // Nothing leaves this state: load returns early on it, and the other changes first test for
    // Loading, Ready or Showing.
    state_ = State::Destroyed;
    listener_ = {};
}

template <class Base, class Listener>
std::string SimulatedMediationAd<Base, Listener>::info() const {
    std::lock_guard lock(mutex_);
    // The number counts the shows begun, so the first ad of unit "u" is "#0 of u" when loaded and
    // "#1 of u" when displayed.
    return std::string(rewarded ? "simulated rewarded video" : "simulated interstitial") + " #" +
           std::to_string(shows_) + " of " + unit_;
}

template <class Base, class Listener>
void SimulatedMediationAd<Base, Listener>::note(const std::string& text) const {
    if (auto runtime = runtime_.lock()) runtime->note(text);
}

// The member definitions are in this source file, so other sources can link only to the pairs
// instantiated here; another pair needs its own line.
template class SimulatedMediationAd<MediationPlatform::Interstitial, MediationPlatform::InterstitialListener>;
template class SimulatedMediationAd<MediationPlatform::Rewarded, MediationPlatform::RewardedListener>;
