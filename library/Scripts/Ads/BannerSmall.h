#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "library/Scripts/Plugins/SimulatedAds/AdvertisingPlatform.h"

// The one banner ad of the advertising service, along the top or bottom
// edge. The view and its loaded state belong to the run, not to a screen,
// so a later screen's BannerSmall finds the banner on screen and leaves it.
// No banner while the debug switch is on, nor on platforms other than
// Android and iOS. Main thread only; the service's answers are handed to
// it.
class BannerSmall : public engine::Component {
public:
    bool isTop = false;
    // False forbids the banner on this component's screen.
    bool loadFirst = true;

    // Requests the banner when it may show and is neither loaded nor
    // loading.
    void CargarAnuncio();
    static void removeBanner();
    void showBanner() { showOrRemove(); }

    static bool isLoaded();
    // The view held, loading or loaded; nullptr without one.
    static AdvertisingPlatform::BannerView* bannerView();
    // The ad unit for this platform; empty where no banner is shown.
    static std::string unit();
    // True on a run where a loaded banner would be on screen: ads on,
    // Android or iOS, the debug switch off.
    static bool mayShow();

private:
    struct State;
    static State& state();
    void RequestBanner();
    static void showOrRemove();
    static void listenTo(AdvertisingPlatform::BannerView& view);
};
