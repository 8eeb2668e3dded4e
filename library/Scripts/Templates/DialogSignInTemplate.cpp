#include "library/Scripts/Templates/DialogSignInTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

namespace {


std::unique_ptr<engine::Object> buildDialogSignIn() {
    namespace views = LocalGameServiceViews;
    auto dialog = views::dialogFrame("DialogSignIn", 920.0f, 640.0f);
    engine::Object& panel = *dialog->find("ImageBackground");
    views::label(panel, "TextQuestion", {0, 110}, {820, 320}, 50, "sign_in_question");
    engine::Object& buttons = panel.addChild("Buttons");
    buttons.transform().localPosition = {0, -200, 0};
    buttons.transform().size = {820, 140};
    views::button(buttons, "ButtonNo", {-210, 0}, {360, 130}, Palette::softInk, "no");
    views::button(buttons, "ButtonYes", {210, 0}, {360, 130}, Palette::successDark, "yes");
    return dialog;
}

}  // namespace

void registerDialogSignInTemplate(engine::World& world) { world.registerTemplate("DialogSignIn", buildDialogSignIn); }
