/*
 * Loads a banner on the service's thread and draws it as a strip on the main thread. load sets the
 * state to Loading, answerLoad settles it as Loaded or Failed, and show draws only from Loaded.
 * The mutex guards the state and the listener, while the strip belongs to the main thread and is
 * used outside the lock.
 */
#include "library/Scripts/Plugins/SimulatedAds/SimulatedBannerView.h"

#include <utility>

#include "engine/core/Canvas.h"
#include "engine/core/Context.h"
#include "library/Scripts/Plugins/SimulatedAds/SimulatedAdEvent.h"
#include "library/Scripts/Templates/AdBannerTemplate.h"

namespace {

const char* where(AdvertisingPlatform::BannerPosition position) {
    return position == AdvertisingPlatform::BannerPosition::Top ? "top" : "bottom";
}

}  // namespace

SimulatedBannerView::SimulatedBannerView(std::weak_ptr<SimulatedAdsRuntime> runtime, std::string unit,
                                         AdvertisingPlatform::BannerPosition position)
    : runtime_(std::move(runtime)), unit_(std::move(unit)), position_(position) {}

void SimulatedBannerView::setListener(Listener listener) {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
}

// As the queued event holds the view, the view has to be owned by a shared_ptr; the listener is
// looked up when the event runs.
template <class Pick, class... Args>
void SimulatedBannerView::emit(Pick pick, Args... args) {
    emitAdEvent(runtime_, [self = shared_from_this()] { return self->liveListener(); }, pick, args...);
}

SimulatedBannerView::Listener SimulatedBannerView::liveListener() const {
    std::lock_guard lock(mutex_);
    return state_ == State::Destroyed ? Listener{} : listener_;
}

void SimulatedBannerView::load() {
    note("load banner " + unit_ + " (" + where(position_) + ")");
    {
        std::lock_guard lock(mutex_);
        if (state_ == State::Destroyed) return;
        // A loaded banner may be loaded again: until the new answer comes, show refuses, though a
        // strip already on screen stays.
        state_ = State::Loading;
    }
    auto runtime = runtime_.lock();
    if (!runtime) return;
    // The job keeps the view alive until the load has been answered.
    runtime->later([self = shared_from_this()] { self->answerLoad(); });
}

void SimulatedBannerView::answerLoad() {
    auto runtime = runtime_.lock();
    if (!runtime) return;
    const SimulatedAdsSettings& settings = runtime->settings();
    std::string error;
    if (settings.fail == SimulatedAdsSettings::Fail::Load)
        error = "the banner could not be loaded (simulated failure)";
    else if (!settings.fill)
        error = "no fill: no banner is available";
    Listener listener;
    {
        std::lock_guard lock(mutex_);
        // Drops an answer that no longer fits. After destroy nothing is reported, and of two loads
        // made in quick succession the first answer leaves Loading, so the second is dropped.
        if (state_ != State::Loading) return;
        state_ = error.empty() ? State::Loaded : State::Failed;
        // Copied so that the handlers below run without the lock. They are called directly, not
        // through emit, because this is already the service's thread and emit would add a second
        // delay.
        listener = listener_;
    }
    if (!error.empty()) {
        note("banner failed to load: " + error);
        if (listener.failedToLoad) listener.failedToLoad(error);
        return;
    }
    note("banner loaded");
    if (listener.loaded) listener.loaded("simulated banner for " + unit_);
}

void SimulatedBannerView::show() {
    State state;
    {
        std::lock_guard lock(mutex_);
        state = state_;
    }
    if (state != State::Loaded) {
        note("banner not loaded: nothing to show");
        return;
    }
    // The strip is made on the first show and kept in root_; showing after hide only activates it
    // again.
    if (!root_) {
        engine::World& world = engine::world();
        if (!world.hasTemplate("AdBanner")) registerAdBannerTemplate(world);
        engine::Object* root = world.instantiate("AdBanner");
        if (!root) {
            note("banner strip could not be drawn");
            return;
        }
        world.keepAlive(*root);
        if (position_ == AdvertisingPlatform::BannerPosition::Top)
            if (engine::Object* strip = root->find("Strip")) {
                // A bottom banner keeps the template's placing. For the top, y is half the height
                // left over beside the strip: a canvas 1000 high and a strip of 100 would give
                // 450.
                strip->transform().localPosition.y = (engine::canvasHeight - AdBannerTemplate::stripHeight) / 2.0f;
                strip->transform().anchor = engine::Anchor::Top;
            }
        root_ = root;
    }
    root_->setActive(true);
    note("banner shown");
    // Sent on each successful show, also when the strip was already visible.
    emit([](const Listener& l) { return l.impression; });
    emit([](const Listener& l) { return l.paid; }, AdvertisingPlatform::Paid{300, "EUR"});
}

// The state stays Loaded, so show can follow without another load.
void SimulatedBannerView::hide() {
    if (engine::Object* root = root_.get()) root->setActive(false);
    note("banner hidden");
}

void SimulatedBannerView::destroy() {
    {
        std::lock_guard lock(mutex_);
        // The state changes and the listener goes before the strip does, so an answer or event
        // still queued reports nothing. load leaves a destroyed view as it is.
        state_ = State::Destroyed;
        listener_ = {};
    }
    removeStrip();
    note("banner destroyed");
}

void SimulatedBannerView::removeStrip() {
    if (engine::Object* root = root_.get()) engine::world().destroy(*root);
    // Cleared even when no strip was drawn, so removing twice does no harm.
    root_ = nullptr;
}

void SimulatedBannerView::note(const std::string& text) const {
    if (auto runtime = runtime_.lock()) runtime->note(text);
}
