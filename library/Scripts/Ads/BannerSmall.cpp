/*
 * Keeps one banner view and its flags in the run's state, so that components on different screens
 * work on the same banner. CargarAnuncio() leads to RequestBanner(), which creates the view,
 * attaches the listener and starts the load. The service's answers return through forView(), and
 * those that change the flags end in showOrRemove().
 */
#include "library/Scripts/Ads/BannerSmall.h"

#include "engine/core/Context.h"
#include "library/Scripts/Ads/OnMainThread.h"
#include "library/Scripts/Ads/RunState.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Platform.h"
#include "library/Scripts/Plugins/SimulatedAds/AdPlatforms.h"

// At most one flag is true: loading from the request to its answer, isLoaded from a good answer
// until the banner closes or is removed. Without a view both are false.
struct BannerSmall::State {
    std::shared_ptr<AdvertisingPlatform::BannerView> view;
    bool isLoaded = false;
    bool loading = false;
};

namespace {

// Runs work when the service answers for view, unless view has been
// removed meanwhile.
template <class... Args, class Work>
std::function<void(Args...)> forView(const void* view, Work work) {
    return onMainThread<Args...>([view, work](Args... args) {
        // The pointer is only compared, not followed, because the banner may be destroyed by the
        // time the answer comes.
        if (BannerSmall::bannerView() == view) work(args...);
    });
}

}  // namespace

BannerSmall::State& BannerSmall::state() { return runState<State>(); }

bool BannerSmall::isLoaded() { return state().isLoaded; }

AdvertisingPlatform::BannerView* BannerSmall::bannerView() { return state().view.get(); }

std::string BannerSmall::unit() {
    if (Platform::isAndroid()) return AppParams::adsAndroidSmallid;
    if (Platform::isIPhone()) return AppParams::adsIphoneSmallid;
    return "";
}

bool BannerSmall::mayShow() { return AdPlatforms::adsOn() && !Logs::isDebug() && !unit().empty(); }

void BannerSmall::CargarAnuncio() {
    // Forbidding the banner also takes down one that an earlier screen left showing.
    if (Logs::isDebug() || !loadFirst) {
        removeBanner();
        return;
    }
    if (!state().isLoaded) RequestBanner();
}

void BannerSmall::RequestBanner() {
    State& held = state();
    const std::string adUnit = unit();
    AdvertisingPlatform* ads = AdPlatforms::advertising();
    // A banner still loading is let finish rather than replaced.
    if (held.isLoaded || held.loading || adUnit.empty() || !ads) return;
    removeBanner();
    // isTop is read only here, so it does not move a banner that is already held.
    held.view = ads->createBanner(adUnit, isTop ? AdvertisingPlatform::BannerPosition::Top
                                                : AdvertisingPlatform::BannerPosition::Bottom);
    if (!held.view) return;
    listenTo(*held.view);
    // Set before load(), so that an immediate answer clears the flag instead of being overwritten
    // by it.
    held.loading = true;
    held.view->load();
}

void BannerSmall::listenTo(AdvertisingPlatform::BannerView& view) {
    const void* which = &view;
    AdvertisingPlatform::BannerListener listener;
    listener.loaded = forView<std::string>(which, [](const std::string& response) {
        Logs::debug("Banner view loaded an ad with response : " + response);
        state().loading = false;
        state().isLoaded = true;
        showOrRemove();
    });
    listener.failedToLoad = forView<std::string>(which, [](const std::string& error) {
        engine::log().write(engine::LogLevel::Error, "Banner view failed to load an ad with error : " + error);
        state().loading = false;
        // With isLoaded false, showOrRemove() drops the view, and the next request begins with a
        // new one.
        state().isLoaded = false;
        showOrRemove();
    });
    listener.paid = forView<AdvertisingPlatform::Paid>(which, [](const AdvertisingPlatform::Paid& paid) {
        Logs::debug("Banner view paid " + std::to_string(paid.valueMicros) + " " + paid.currencyCode + ".");
    });
    listener.impression = forView<>(which, [] { Logs::debug("Banner view recorded an impression."); });
    listener.clicked = forView<>(which, [] { Logs::debug("Banner view was clicked."); });
    listener.opened = forView<>(which, [] { Logs::debug("Banner view full screen content opened."); });
    listener.closed = forView<>(which, [] {
        Logs::debug("Banner view full screen content closed.");
        state().isLoaded = false;
        showOrRemove();
    });
    view.setListener(std::move(listener));
}

// A view still loading counts as not loaded and is removed as well.
void BannerSmall::showOrRemove() {
    State& held = state();
    if (held.view && held.isLoaded)
        held.view->show();
    else
        removeBanner();
}

void BannerSmall::removeBanner() {
    State& held = state();
    held.isLoaded = false;
    held.loading = false;
    if (!held.view) return;
    held.view->hide();
    held.view->destroy();
    // From here bannerView() is null, so late answers for the old view fail the comparison in
    // forView().
    held.view.reset();
}
