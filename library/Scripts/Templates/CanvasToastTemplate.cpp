/*
 * Builds a plain message toast and registers its builder under a name. The label is styled but
 * gets no text here, so whoever creates the toast has to fill it in.
 */
#include "library/Scripts/Templates/CanvasToastTemplate.h"

#include <memory>

#include "engine/core/Canvas.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Palette.h"

namespace {

using engine::canvasHeight;
using engine::canvasWidth;

std::unique_ptr<engine::Object> buildCanvasToast() {
    auto canvas = std::make_unique<engine::Object>("CanvasToast");
    canvas->setTag("Toast");
    canvas->transform().size = {canvasWidth, canvasHeight};
    canvas->transform().anchor = engine::Anchor::Stretch;

    engine::Object& panel = canvas->addChild("Toast");
    panel.setTag("Toast");
    // Measured from the canvas centre, the panel covers heights -780 to -620.
    panel.transform().localPosition = {0.0f, -700.0f, 0.0f};
    panel.transform().size = {900.0f, 160.0f};
    panel.transform().anchor = engine::Anchor::Bottom;
    auto& background = panel.addComponent<engine::Image>();
    background.setColor(Palette::toast);
    background.setCornerRadius(40.0f);

    engine::Object& label = panel.addChild("TextToast");
    // Smaller than the panel by 40 and 20, which leaves a margin of 20 at each side and 10 above
    // and below when centred.
    label.transform().size = {860.0f, 140.0f};
    auto& text = label.addComponent<engine::Text>();
    text.setColor(engine::Color::white());
    text.setFontSize(44);
    return canvas;
}

}  // namespace

void registerCanvasToastTemplate(engine::World& world) { world.registerTemplate("CanvasToast", buildCanvasToast); }
