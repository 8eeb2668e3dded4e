/*
 * Builds a toast whose card carries both a message and a coin animation. buildToast lays out the
 * objects first and then gives CoinsEffect pointers to them, so the effect works on objects of its
 * own tree. The message and the counter get their look here but no text.
 */
#include "library/Scripts/Templates/CanvasToastDailyCoinsTemplate.h"

#include <memory>

#include "engine/core/Canvas.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Coins/CoinsEffect.h"

namespace {

using engine::canvasHeight;
using engine::canvasWidth;

constexpr engine::Color cardColor{0.12f, 0.12f, 0.14f, 0.92f};
constexpr engine::Color counterColor{1.0f, 0.84f, 0.35f, 1.0f};
// Where the packet sits on the card, left of the message.
constexpr engine::Vec3 packetPosition{-330.0f, 14.0f, 0.0f};

// The child belongs to parent; the returned reference lets the caller go on to add components to
// it or children below it.
engine::Object& place(engine::Object& parent, const std::string& name, engine::Vec3 position, engine::Vec2 size) {
    engine::Object& object = parent.addChild(name);
    object.transform().localPosition = position;
    object.transform().size = size;
    return object;
}

// Three coins stacked askew.
engine::Object& addPacket(engine::Object& card) {
    engine::Object& packet = place(card, "PaquetCoin", packetPosition, {150, 150});
    // With coins 92 wide, the first covers x from -74 to 18 and the second from -20 to 72, so they
    // overlap yet stay inside the packet's width of 150.
    const engine::Vec3 offsets[] = {{-28, -22, 0}, {26, -16, 0}, {0, 18, 0}};
    for (int i = 0; i < 3; ++i)
        place(packet, "Coin" + std::to_string(i + 1), offsets[i], {92, 92}).addComponent<engine::Image>().setSprite("coin");
    return packet;
}

std::unique_ptr<engine::Object> buildToast(const std::string& coinTemplate) {
    auto canvas = std::make_unique<engine::Object>("CanvasToastDailyCoins");
    canvas->setTag("Toast");
    canvas->transform().size = {canvasWidth, canvasHeight};
    canvas->transform().anchor = engine::Anchor::Stretch;

    engine::Object& card = place(*canvas, "Toast", {0, 672, 0}, {920, 190});
    card.setTag("Toast");
    // Under the coin meter, where the coins fly.
    card.transform().anchor = engine::Anchor::Top;
    auto& background = card.addComponent<engine::Image>();
    background.setColor(cardColor);
    background.setCornerRadius(48.0f);

    // The message begins at 95 - 330 = -235, just right of the packet, which ends at -330 + 75 =
    // -255.
    engine::Object& message = place(card, "TextToast", {95, 0, 0}, {660, 170});
    auto& text = message.addComponent<engine::Text>();
    text.setColor(engine::Color::white());
    text.setFontSize(48);

    engine::Object& packet = addPacket(card);
    auto& counter = place(card, "TextCoinDown", {-330, -64, 0}, {180, 56}).addComponent<engine::Text>();
    counter.setColor(counterColor);
    counter.setFontSize(40);
    counter.setBold(true);
    // Has the packet's position but no image, so it marks a point without showing anything.
    engine::Object& start = place(card, "NewCoins", packetPosition, {92, 92});

    auto& effect = card.addComponent<CoinsEffect>();
    effect.coinEffectPref = coinTemplate;
    effect.coinsNewCoins = &start;
    effect.paquetCoin = &packet;
    effect.textCoinDown = &counter;
    effect.message = &message;
    return canvas;
}

}  // namespace

void registerCanvasToastDailyCoinsTemplate(engine::World& world, const std::string& coinTemplate) {
    // The builder keeps its own copy of coinTemplate, because it can run after the string passed
    // in is gone.
    world.registerTemplate("CanvasToastDailyCoins", [coinTemplate] { return buildToast(coinTemplate); });
}
