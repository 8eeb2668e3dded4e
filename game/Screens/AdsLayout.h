#pragma once

#include "engine/core/Object.h"

// The ads on the screens that carry them. Paths it adds:
//   Canvas/Ads                      ConsentManager2, MediationInit
//   Canvas/Ads/FullBanner           the screen's FullBanner; it gives way to
//                                   the run's one, kept on the root "FullBanner"
//   Canvas/Banner                   BannerSmall (the menu's room for the banner)
//   Canvas/ButtonRewardedVideo      RewardedAdsButton, left of the coin meter
namespace AdsLayout {

// Banner height on the canvas, kept free at the bottom where it shows.
constexpr float bannerHeight = 150.0f;

// The consent flow and the ad starts, the banner in "Canvas/Banner" and
// the rewarded-video button beside coinMeter.
void buildMenu(engine::Object& canvas, const engine::Object& coinMeter);
// The rewarded-video button beside coinMeter, and room for the banner.
void buildBoard(engine::Object& canvas, const engine::Object& coinMeter);

engine::Object& addRewardedButton(engine::Object& canvas, const engine::Object& coinMeter);
// On a run where the banner may show, draws the canvas's children a little
// smaller and higher, so that the bottom strip of bannerHeight stays free.
void keepBannerRoom(engine::Object& canvas);

}  // namespace AdsLayout
