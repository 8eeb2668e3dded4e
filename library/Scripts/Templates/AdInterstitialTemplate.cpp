/*
 * Builds a timed ad from the shared card parts, adding a countdown that stands where the close
 * button will appear. Running the count and changing from one to the other is left to the user of
 * the built card.
 */
#include "library/Scripts/Templates/AdInterstitialTemplate.h"

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"
#include "library/Scripts/Templates/AdCardViews.h"

namespace {

constexpr engine::Color ground{0.10f, 0.12f, 0.26f, 1.0f};
constexpr engine::Color ringTint{1.0f, 1.0f, 1.0f, 0.18f};

std::unique_ptr<engine::Object> buildAdInterstitial() {
    auto card = AdCardViews::card("AdInterstitial", ground);
    AdCardViews::panel(*card, Palette::adPanel, "SEPTET", "ad_interstitial_text");
    // Has the same offset and size as the button from closeCorner, so that one can take the
    // other's place.
    engine::Object& countdown = LocalGameServiceViews::label(*card, AdCardViews::countdown, {430, 850}, {130, 130}, 60);
    auto& ring = countdown.addComponent<engine::Image>();
    ring.setColor(ringTint);
    ring.setCornerRadius(65.0f);
    auto* seconds = countdown.getComponent<engine::Text>();
    seconds->setColor(engine::Color::white());
    seconds->setBold(true);
    // Added now but switched off, so showing it later needs only setActive(true).
    AdCardViews::closeCorner(*card).setActive(false);
    return card;
}

}  // namespace

void registerAdInterstitialTemplate(engine::World& world) {
    world.registerTemplate("AdInterstitial", buildAdInterstitial);
}
