/*
 * Sizes and colours a dialog when it is created and, if asked to, resizes it as the device turns.
 * Creation finds the panel first, because scaling and painting both go through that reference.
 * Colours are applied at creation only, so a later change to the colour set does not reach a
 * dialog that already exists.
 */
#include "library/Scripts/Components/DialogDefault.h"

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/ColorUtil.h"
#include "library/Scripts/Logs.h"

namespace {
constexpr float kLandscapeScale = 0.5f;
constexpr float kPortraitScale = 1.0f;
}  // namespace

void DialogDefault::onCreate() {
    imageBackground = gameObject().find("ImageBackground");
    if (!imageBackground) Logs::error("DialogDefault: no ImageBackground in " + gameObject().path());
    if (isDefaultColours) {
        // The dialog's own object needs an Image because applyColors paints the covering layer on
        // it.
        dialogsColors = findColors();
        // Without a colour set the dialog keeps the look it was made with.
        if (dialogsColors && !gameObject().getComponent<engine::Image>()) gameObject().addComponent<engine::Image>();
    }
    const bool landscape = engine::isLandscape(engine::ctx().screen().orientation());
    scalePanel(landscape ? kLandscapeScale : kPortraitScale);
    DialogDefaultColors* colors = dialogsColors.get();
    if (isDefaultColours && colors) applyColors(*colors);
}

// With the device in landscape and the screen still in portrait, the panel goes to 0.5 ahead of
// the screen. When the two agree, neither branch runs and the last scale stays.
void DialogDefault::onUpdate() {
    if (!isAutoScale) return;
    const engine::Screen& screen = engine::ctx().screen();
    // Acts while the device has turned and the screen has not followed yet.
    if (engine::isLandscape(screen.deviceOrientation()) && !engine::isLandscape(screen.orientation()))
        scalePanel(kLandscapeScale);
    else if (engine::isPortrait(screen.deviceOrientation()) && !engine::isPortrait(screen.orientation()))
        scalePanel(kPortraitScale);
}

DialogDefaultColors* DialogDefault::findColors() const {
    engine::Object* parent = gameObject().parent();
    // Looks at exactly one object: for A/B/C with this component on C, a colour set on A is found
    // and one on B is not.
    engine::Object* grandparent = parent ? parent->parent() : nullptr;
    DialogDefaultColors* colors = grandparent ? grandparent->getComponent<DialogDefaultColors>() : nullptr;
    if (!colors) Logs::error("DialogDefault: no DialogDefaultColors two levels above " + gameObject().path());
    return colors;
}

void DialogDefault::scalePanel(float scale) {
    if (engine::Object* panel = imageBackground.get()) panel->transform().localScale = {scale, scale, scale};
}

void DialogDefault::applyColors(const DialogDefaultColors& colors) {
    colorTextsAndButtons(colors);
    if (engine::Object* panel = imageBackground.get())
        if (auto* image = panel->getComponent<engine::Image>()) image->setColor(colors.colorBackground);
    if (auto* cover = gameObject().getComponent<engine::Image>()) cover->setColor(colors.colorBackgroundTransparent);
}

void DialogDefault::colorTextsAndButtons(const DialogDefaultColors& colors) {
    for (engine::Text* text : gameObject().getComponentsInChildren<engine::Text>())
        text->setColor(colors.colorTexts);
    // Button labels come after the texts, so they end in the button text colour.
    for (engine::Button* button : gameObject().getComponentsInChildren<engine::Button>()) {
        ColorUtil::setColorToButton(colors.colorButtons, *button);
        // Takes a single text of the button; further texts in it keep the general text colour.
        if (auto* label = button->gameObject().getComponentInChildren<engine::Text>())
            label->setColor(colors.colorButtonsText);
    }
}
