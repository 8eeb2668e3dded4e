/*
 * Builds the object tree of a banner ad and registers its builder with the world under a name.
 * buildAdBanner sets the sizes and colours itself and leaves the two translated texts to the
 * service's label helper. The caller receives the root as a unique_ptr, with the strip and
 * everything on it below that root.
 */
#include "library/Scripts/Templates/AdBannerTemplate.h"

#include "engine/core/Canvas.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

namespace {

constexpr engine::Color stripTint{0.97f, 0.97f, 0.99f, 1.0f};

std::unique_ptr<engine::Object> buildAdBanner() {
    using AdBannerTemplate::stripHeight;
    auto root = std::make_unique<engine::Object>("AdBanner");
    root->transform().size = {engine::canvasWidth, engine::canvasHeight};
    root->transform().anchor = engine::Anchor::Stretch;

    engine::Object& strip = root->addChild("Strip");
    // Offsets run from the canvas centre, so half of the height left over puts the strip's lower
    // edge exactly on the canvas's lower edge.
    strip.transform().localPosition = {0.0f, -(engine::canvasHeight - stripHeight) / 2.0f, 0.0f};
    strip.transform().size = {engine::canvasWidth, stripHeight};
    strip.transform().anchor = engine::Anchor::Bottom;
    strip.addComponent<engine::Image>().setColor(stripTint);

    engine::Object& edge = strip.addChild("ImageEdge");
    // Half the strip is 75, so a centre at 72 makes the 6-unit line cover 69 to 75, flush with the
    // strip's top edge.
    edge.transform().localPosition = {0.0f, stripHeight / 2.0f - 3.0f, 0.0f};
    edge.transform().size = {engine::canvasWidth, 6.0f};
    edge.addComponent<engine::Image>().setColor(Palette::adPanel);

    engine::Object& badge = strip.addChild("TextTestAd");
    badge.transform().localPosition = {-380.0f, 0.0f, 0.0f};
    badge.transform().size = {260.0f, 70.0f};
    auto& badgeImage = badge.addComponent<engine::Image>();
    badgeImage.setColor(Palette::adBadge);
    // Half of the height of 70, which makes the ends of the badge round.
    badgeImage.setCornerRadius(35.0f);
    LocalGameServiceViews::label(badge, "Text", {0, 0}, {240, 60}, 32, "ad_test").getComponent<engine::Text>()->setColor(Palette::ink);

    auto* line = LocalGameServiceViews::label(strip, "TextAd", {150, 0}, {700, 110}, 46, "ad_banner_text")
                     .getComponent<engine::Text>();
    line->setColor(Palette::ink);
    line->setBold(true);
    return root;
}

}  // namespace

void registerAdBannerTemplate(engine::World& world) { world.registerTemplate("AdBanner", buildAdBanner); }
