/*
 * Builds a hidden banner once and then decides on each update whether it shows and with which
 * words. Two conditions feed it: the preference store is not saving, or a recovery message is
 * still being shown. The first takes precedence in the text, and a routine ends the second after a
 * fixed time.
 */
#include "library/Scripts/SaveNotice.h"

#include <memory>

#include "engine/core/Canvas.h"
#include "engine/core/Context.h"
#include "engine/services/Browser.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

using engine::canvasHeight;
using engine::canvasWidth;

}  // namespace

void SaveNotice::install(engine::World& world) {
    // A second call finds the kept object and adds nothing.
    if (world.findPath(objectName)) return;
    auto canvas = std::make_unique<engine::Object>(objectName);
    canvas->transform().size = {canvasWidth, canvasHeight};
    canvas->transform().anchor = engine::Anchor::Stretch;

    engine::Object& box = canvas->addChild("Panel");
    // Its top 270 units below the canvas's, under the top bar's buttons and titles.
    box.transform().localPosition = {0.0f, 620.0f, 0.0f};
    box.transform().size = {1040.0f, 140.0f};
    box.transform().anchor = engine::Anchor::Top;
    auto& background = box.addComponent<engine::Image>();
    background.setColor({0.62f, 0.09f, 0.09f, 0.9f});
    background.setCornerRadius(24.0f);
    background.setCatchesTaps(false);

    engine::Object& text = box.addChild("Text");
    text.transform().size = {1000.0f, 130.0f};
    auto& widget = text.addComponent<engine::Text>();
    widget.setColor(engine::Color::white());
    widget.setFontSize(34);

    auto& notice = canvas->addComponent<SaveNotice>();
    notice.panel = &box;
    notice.label = &widget;
    // Starts hidden to agree with `shown_`, which is false: refresh touches the panel only when
    // that flag changes.
    box.setActive(false);
    world.keepAlive(world.addRoot(std::move(canvas)));
}

void SaveNotice::refresh() {
    // A damaged save recovered at open is said once, on the first screen.
    if (!recoveryTold_ && engine::world().sceneName() != "") {
        // Set before the store is asked, so the question is put once whether or not anything was
        // recovered.
        recoveryTold_ = true;
        if (const auto recovered = engine::prefs().recoveredValues()) {
            recoveredText_ = Idioma::getText(recoveredTag);
            if (const auto at = recoveredText_.find("{n}"); at != std::string::npos)
                recoveredText_.replace(at, 3, std::to_string(*recovered));
            startRoutine(hideRecoveredAfter(recoveredSeconds));
        }
    }
    const bool notSaving = !engine::prefs().isSaving();
    const bool show = notSaving || !recoveredText_.empty();
    // The text follows the language, which the player may change meanwhile.
    if (engine::Text* text = label.get(); text && show) {
        const bool inPage = engine::ctx().service<engine::Browser>() != nullptr;
        const std::string wanted = notSaving ? Idioma::getText(inPage ? pageTextTag : textTag) : recoveredText_;
        // Compared first, so the widget is written to only when its words change, though this runs
        // on every update.
        if (text->text() != wanted) text->setText(wanted);
    }
    if (show == shown_) return;
    shown_ = show;
    if (engine::Object* box = panel.get()) box->setActive(show);
}

engine::Routine SaveNotice::hideRecoveredAfter(float seconds) {
    co_await engine::waitSeconds(seconds);
    // Emptying the text is what ends the recovery message. The refresh then hides the panel at
    // once, or leaves it up while the store is still not saving.
    recoveredText_.clear();
    refresh();
}
