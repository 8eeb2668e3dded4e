/*
 * Drives BannerSmall from small menu screens and checks what it asks of the fake advertising
 * service. A test opens a screen, calls CargarAnuncio and then answers the recorded Banner through
 * its listener on another thread; the tick that follows lets the game take the answer in before
 * anything is checked. The view and the loaded flag are read through static functions and outlast
 * a screen, so several tests open a second menu to see what it does with the first one's banner.
 */
#include "library/Scripts/Ads/BannerSmall.h"

#include "library/Ads/AdsTestBase.h"
#include "library/Scripts/AppParams.h"

namespace fake_ads {
namespace {

class BannerSmallTest : public AdsTest {
protected:
    BannerSmallTest() {
        setPlatform(engine::PlatformKind::Android);
        Logs::setDebug(false);
    }
    // The scene name is built from both flags because open registers a name only once and keeps
    // its first builder. openMenu(false) gives "MenuNoBanner" and openMenu(true, true) gives
    // "MenuTop"; under one shared name the second call would load a banner with the first call's
    // flags.
    BannerSmall& openMenu(bool loadFirst = true, bool top = false) {
        open(std::string("Menu") + (loadFirst ? "" : "NoBanner") + (top ? "Top" : ""), [loadFirst, top](engine::Object& canvas) {
            auto& banner = canvas.addChild("Banner").addComponent<BannerSmall>();
            banner.loadFirst = loadFirst;
            banner.isTop = top;
        });
        return *engine::world().findPath("Canvas/Banner")->getComponent<BannerSmall>();
    }
    // The view is held by shared pointer, so the answer can be given even after BannerSmall has
    // dropped it.
    void loaded(const std::shared_ptr<Banner>& view) {
        onServiceThread([view] { view->listener.loaded("fake response"); });
        tick();
    }
};

TEST_F(BannerSmallTest, ALoadedBannerShowsAndASecondCallMakesNoOther) {
    BannerSmall& banner = openMenu();
    banner.CargarAnuncio();
    ASSERT_EQ(advertising->banners.size(), 1u);
    auto view = advertising->banners[0];
    EXPECT_EQ(view->unit, AppParams::adsAndroidSmallid);
    EXPECT_EQ(view->position, AdvertisingPlatform::BannerPosition::Bottom);
    EXPECT_EQ(view->loads, 1);
    banner.CargarAnuncio();  // still loading
    EXPECT_EQ(advertising->banners.size(), 1u);
    loaded(view);
    EXPECT_TRUE(view->shown);
    EXPECT_TRUE(BannerSmall::isLoaded());
    banner.CargarAnuncio();
    // This menu asks for the top position, yet the count stays at one: a loaded banner is kept as
    // it is, not made again to suit the new screen.
    openMenu(true, true).CargarAnuncio();  // a later screen finds it loaded
    EXPECT_EQ(advertising->banners.size(), 1u);
}

TEST_F(BannerSmallTest, ABannerAskedForAtTheTopIsMadeAtTheTop) {
    openMenu(true, true).CargarAnuncio();
    ASSERT_EQ(advertising->banners.size(), 1u);
    EXPECT_EQ(advertising->banners[0]->position, AdvertisingPlatform::BannerPosition::Top);
}

TEST_F(BannerSmallTest, TheDebugSwitchRemovesTheBannerAndMakesNone) {
    BannerSmall& banner = openMenu();
    banner.CargarAnuncio();
    auto view = advertising->banners[0];
    loaded(view);
    Logs::setDebug(true);
    // The first call with the switch on destroys the view and the next finds none to destroy. The
    // count stays at 1 because the fake keeps destroyed banners in its list.
    banner.CargarAnuncio();
    EXPECT_TRUE(view->destroyed);
    EXPECT_EQ(BannerSmall::bannerView(), nullptr);
    banner.CargarAnuncio();
    EXPECT_EQ(advertising->banners.size(), 1u);
    EXPECT_FALSE(BannerSmall::mayShow());
}

TEST_F(BannerSmallTest, OnlyAndroidAndIOSGetABanner) {
    for (auto [kind, expected] : {std::pair{engine::PlatformKind::Desktop, false}, std::pair{engine::PlatformKind::IOS, true}}) {
        // Emptying the list and removing the banner keep the rounds apart. Desktop comes first, so
        // that index 0 after the loop is the banner of the iOS round.
        advertising->banners.clear();
        BannerSmall::removeBanner();
        setPlatform(kind);
        openMenu().CargarAnuncio();
        EXPECT_EQ(advertising->banners.size(), expected ? 1u : 0u);
        EXPECT_EQ(BannerSmall::mayShow(), expected);
    }
    EXPECT_EQ(advertising->banners[0]->unit, AppParams::adsIphoneSmallid);
}

TEST_F(BannerSmallTest, AFailedLoadIsLoggedWhateverTheSwitchAndRemovesTheView) {
    openMenu().CargarAnuncio();
    auto view = advertising->banners[0];
    onServiceThread([view] { view->listener.failedToLoad("no fill"); });
    tick();
    EXPECT_EQ(logged("Banner view failed to load an ad with error : no fill"), 1u);
    EXPECT_TRUE(view->destroyed);
    EXPECT_FALSE(BannerSmall::isLoaded());
}

TEST_F(BannerSmallTest, ComingBackFromTheBannersContentRemovesIt) {
    openMenu().CargarAnuncio();
    auto view = advertising->banners[0];
    loaded(view);
    onServiceThread([view] { view->listener.closed(); });
    tick();
    EXPECT_TRUE(view->destroyed);
    EXPECT_FALSE(BannerSmall::isLoaded());
}

TEST_F(BannerSmallTest, AScreenThatForbidsTheBannerRemovesIt) {
    openMenu().CargarAnuncio();
    auto view = advertising->banners[0];
    loaded(view);
    openMenu(false).CargarAnuncio();
    EXPECT_TRUE(view->destroyed);
}

TEST_F(BannerSmallTest, ShowingAViewStillLoadingRemovesIt) {
    BannerSmall& banner = openMenu();
    banner.CargarAnuncio();
    auto view = advertising->banners[0];
    banner.showBanner();
    EXPECT_TRUE(view->destroyed);
    // Its late answer finds nothing to show.
    loaded(view);
    EXPECT_FALSE(BannerSmall::isLoaded());
    EXPECT_FALSE(view->shown);
}

TEST_F(BannerSmallTest, RemovingWithNoBannerOnlyClearsTheFlag) {
    BannerSmall::removeBanner();
    EXPECT_FALSE(BannerSmall::isLoaded());
    EXPECT_EQ(BannerSmall::bannerView(), nullptr);
}

}  // namespace
}  // namespace fake_ads
