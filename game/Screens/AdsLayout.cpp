/*
 * Attaches the ad components to a screen's canvas and makes room for the banner. The menu gets the
 * consent and mediation components, wired to its banners, while the board gets only the
 * rewarded-video button and a shrunken layout. Both place that button from the coin meter's
 * transform, so the meter must be positioned, sized and anchored before either is called.
 */
#include "game/Screens/AdsLayout.h"

#include "engine/text/TextEdits.h"
#include "engine/ui/KeyboardFocus.h"
#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "library/Scripts/Ads/BannerSmall.h"
#include "library/Scripts/Ads/ConsentManager2.h"
#include "library/Scripts/Ads/FullBanner.h"
#include "library/Scripts/Ads/MediationInit.h"
#include "library/Scripts/Ads/RewardedAdsButton.h"
#include "library/Scripts/AppParams.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace AdsLayout {

namespace {

constexpr float buttonSize = 110.0f;
constexpr float gap = 15.0f;

}  // namespace

engine::Object& addRewardedButton(engine::Object& canvas, const engine::Object& coinMeter) {
    const engine::Transform& meter = coinMeter.transform();
    // Leaves the gap between the two facing edges: for a meter at x 300 and 200 wide, the button's
    // centre is at 300 - 100 - 15 - 55 = 130.
    const float x = meter.localPosition.x - meter.size.x / 2 - gap - buttonSize / 2;
    engine::Object& button = LayoutKit::button(canvas, "ButtonRewardedVideo", x, meter.localPosition.y, buttonSize,
                                               buttonSize, Palette::accent, "", 40, Palette::ink);
    LayoutKit::panel(button, "ImageCoin", 0, 20, 44, 44, engine::Color::white(), 22)
        .getComponent<engine::Image>()
        ->setSprite("coin");
    LayoutKit::label(button, "TextReward", 0, -17, buttonSize, 44, 36, Palette::ink,
                     "+" + std::to_string(AppParams::rewardedCoins))
        .getComponent<engine::Text>()
        ->setBold(true);
    button.addComponent<RewardedAdsButton>();
    // The label is a function, so the translation is looked up when it runs, not when the screen
    // is built. It captures nothing and holds no reference to the button.
    button.addComponent<engine::SpokenLabel>().text = [] {
        std::string text = Idioma::getText("watch_video");
        engine::replaceAll(text, "{n}", std::to_string(AppParams::rewardedCoins));
        return text;
    };
    // It keeps its place beside the meter on a taller screen.
    return LayoutKit::anchor(button, meter.anchor);
}

void buildMenu(engine::Object& canvas, const engine::Object& coinMeter) {
    engine::Object& ads = LayoutKit::place(canvas.addChild("Ads"), 0, 0, 0, 0);
    auto& fullBanner = LayoutKit::place(ads.addChild("FullBanner"), 0, 0, 0, 0).addComponent<FullBanner>();
    engine::Object* room = canvas.find("Banner");
    // A canvas without a "Banner" object gets no BannerSmall, and the consent manager is then
    // given a null pointer.
    BannerSmall* banner = room ? &room->addComponent<BannerSmall>() : nullptr;
    ads.addComponent<MediationInit>();
    auto& consent = ads.addComponent<ConsentManager2>();
    consent.fullBanner = &fullBanner;
    consent.bannerSmall = banner;
    addRewardedButton(canvas, coinMeter);
}

void buildBoard(engine::Object& canvas, const engine::Object& coinMeter) {
    // Beside the meter in the drawing order too: the board's cards and the
    // hint grid, built before, are drawn over it with their shade.
    addRewardedButton(canvas, coinMeter).placeAfter(coinMeter);
    // Comes last because it moves only the children already present, the new button included.
    keepBannerRoom(canvas);
}

void keepBannerRoom(engine::Object& canvas) {
    if (!BannerSmall::mayShow()) return;
    // For a canvasHeight of 1500, shrink is 0.9: y -750 becomes -675 + 75 = -600, which frees 150
    // at the bottom, while y 750 stays at 750. The change multiplies the current values, so a
    // second call would shrink the children again.
    const float shrink = (LayoutKit::canvasHeight - bannerHeight) / LayoutKit::canvasHeight;
    for (const auto& child : canvas.children()) {
        // The background keeps its full size, so it still fills the strip behind the banner.
        if (child->name() == "Background") continue;
        engine::Transform& t = child->transform();
        t.localPosition.x *= shrink;
        t.localPosition.y = t.localPosition.y * shrink + bannerHeight / 2;
        t.localScale.x *= shrink;
        t.localScale.y *= shrink;
    }
}

}  // namespace AdsLayout
