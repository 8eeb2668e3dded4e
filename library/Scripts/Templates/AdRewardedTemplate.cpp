/*
 * Builds a rewarded ad from the shared card parts, adding a progress bar inside the panel and a
 * countdown on the card itself. The tree is left in its starting state, with an empty bar and no
 * countdown text set; nothing here moves them on.
 */
#include "library/Scripts/Templates/AdRewardedTemplate.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"
#include "library/Scripts/Templates/AdCardViews.h"

namespace {

constexpr engine::Color rewardedGround{0.06f, 0.16f, 0.14f, 1.0f};
constexpr engine::Color rewardedPanel{0.12f, 0.52f, 0.42f, 1.0f};
constexpr engine::Color trackTint{0.0f, 0.0f, 0.0f, 0.35f};

std::unique_ptr<engine::Object> buildAdRewarded() {
    auto card = AdCardViews::card("AdRewarded", rewardedGround);
    engine::Object& panel = AdCardViews::panel(*card, rewardedPanel, "SEPTET", "ad_rewarded_text");

    engine::Object& track = panel.addChild("ImageTrack");
    // The track covers heights -398 to -362 on the panel, below the text, which ends at -240, and
    // above the panel's edge at -500.
    track.transform().localPosition = {0.0f, -380.0f, 0.0f};
    track.transform().size = {760.0f, 36.0f};
    auto& trackImage = track.addComponent<engine::Image>();
    trackImage.setColor(trackTint);
    trackImage.setCornerRadius(18.0f);
    // Lies at the same place and size as the track, so the track shows wherever the bar is not yet
    // filled.
    engine::Object& bar = panel.addChild(AdCardViews::progress);
    bar.transform().localPosition = {0.0f, -380.0f, 0.0f};
    bar.transform().size = {760.0f, 36.0f};
    auto& barImage = bar.addComponent<engine::Image>();
    barImage.setColor(Palette::adBadge);
    barImage.setKind(engine::Image::Kind::Filled);
    barImage.setFillAmount(0.0f);

    // The panel's lower edge is at 80 - 500 = -420 on the card and this text begins at -560, so
    // the two do not touch.
    auto* countdown = LocalGameServiceViews::label(*card, AdCardViews::countdown, {0, -620}, {900, 120}, 60)
                          .getComponent<engine::Text>();
    countdown->setColor(engine::Color::white());
    countdown->setBold(true);
    AdCardViews::closeCorner(*card);
    return card;
}

}  // namespace

void registerAdRewardedTemplate(engine::World& world) { world.registerTemplate("AdRewarded", buildAdRewarded); }
