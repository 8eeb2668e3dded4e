/*
 * Assembles the parts that the full-screen test ads share. card() makes the root and has to come
 * first, since panel() and closeCorner() add their objects to the card passed in. Both return
 * references to children inside that card, which can be used only as long as the card lives.
 */
#include "library/Scripts/Templates/AdCardViews.h"

#include "engine/core/Canvas.h"
#include "engine/core/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

namespace AdCardViews {

using LocalGameServiceViews::paint;
using LocalGameServiceViews::place;

namespace {

constexpr engine::Color closeTint{0.0f, 0.0f, 0.0f, 0.6f};

}  // namespace

std::unique_ptr<engine::Object> card(const std::string& name, engine::Color ground) {
    auto root = std::make_unique<engine::Object>(name);
    root->transform().size = {engine::canvasWidth, engine::canvasHeight};
    root->transform().anchor = engine::Anchor::Stretch;
    paint(*root, ground, 0.0f);
    root->addComponent<engine::Layer>();
    engine::Object& badge = place(root->addChild("TextTestAd"), {-300, 850}, {400, 90});
    paint(badge, Palette::adBadge, 45.0f);
    badge.transform().anchor = engine::Anchor::Top;
    LocalGameServiceViews::label(badge, "Text", {0, 0}, {380, 80}, 40, "ad_test")
        .getComponent<engine::Text>()
        ->setColor(Palette::ink);
    return root;
}

// The title is shown as given, while textTag goes to the label helper for translation. The title
// covers heights 200 to 400 and the text -240 to 120, so the box, which ends at -500, has room
// below them for more, such as a progress bar.
engine::Object& panel(engine::Object& card, engine::Color tint, const std::string& title, const std::string& textTag) {
    engine::Object& box = place(card.addChild("Panel"), {0, 80}, {900, 1000});
    paint(box, tint, 48.0f);
    auto* heading = LocalGameServiceViews::label(box, "TextTitle", {0, 300}, {820, 200}, 110).getComponent<engine::Text>();
    heading->setText(title);
    heading->setBold(true);
    heading->setColor(engine::Color::white());
    LocalGameServiceViews::label(box, "TextAd", {0, -60}, {800, 360}, 50, textTag)
        .getComponent<engine::Text>()
        ->setColor(engine::Color::white());
    return box;
}

engine::Object& closeCorner(engine::Object& card) {
    engine::Object& button = place(card.addChild(closeButton), {430, 850}, {130, 130});
    // The radius is half of 130, which turns the square into a circle.
    paint(button, closeTint, 65.0f);
    button.transform().anchor = engine::Anchor::Top;
    button.addComponent<engine::Button>();
    // The text is looked up when the label is asked for, not when the card is built, so it follows
    // the language in use at that moment.
    button.addComponent<engine::SpokenLabel>().text = [] { return Idioma::getText("close"); };
    auto* text = LocalGameServiceViews::label(button, "Text", {0, 0}, {120, 120}, 64).getComponent<engine::Text>();
    text->setText("X");
    text->setBold(true);
    text->setColor(engine::Color::white());
    return button;
}

}  // namespace AdCardViews
