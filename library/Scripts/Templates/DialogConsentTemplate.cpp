/*
 * Builds a consent form by putting a title, an explanation and two answers on the shared dialog
 * frame. It only lays out the form; what an answer does is not connected here.
 */
#include "library/Scripts/Templates/DialogConsentTemplate.h"

#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"
#include "library/Scripts/Templates/QuestionDialog.h"

namespace {

std::unique_ptr<engine::Object> buildDialogConsent() {
    namespace views = LocalGameServiceViews;
    auto dialog = views::dialogFrame("DialogConsent", 940.0f, 780.0f);
    // The contents go on the frame's panel, so their offsets count from its centre: the title
    // covers heights 220 to 340 and the explanation -130 to 210.
    engine::Object& panel = *dialog->find("ImageBackground");
    views::label(panel, "TextTitle", {0, 280}, {860, 120}, 64, "consent_title").getComponent<engine::Text>()->setBold(true);
    views::label(panel, "TextConsent", {0, 40}, {840, 340}, 46, "consent_text");
    // Both answers look the same: neither is pushed on the player.
    addQuestionAnswers(panel, -270, 860, {390, 130}, 215, {"ButtonDecline", "decline", Palette::primary},
                       {"ButtonAccept", "accept", Palette::primary});
    return dialog;
}

}  // namespace

void registerDialogConsentTemplate(engine::World& world) { world.registerTemplate("DialogConsent", buildDialogConsent); }
