#include "library/Scripts/Templates/DialogQuitTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

namespace {

std::unique_ptr<engine::Object> buildDialogQuit() {
    namespace views = LocalGameServiceViews;
    auto dialog = views::dialogFrame("DialogQuit", 820.0f, 480.0f);
    engine::Object& panel = *dialog->find("ImageBackground");
    views::label(panel, "TextQuestion", {0, 80}, {740, 200}, 64, "quit_question");
    engine::Object& buttons = panel.addChild("Buttons");
    buttons.transform().localPosition = {0, -130, 0};
    buttons.transform().size = {740, 140};
    views::button(buttons, "ButtonNo", {-190, 0}, {320, 130}, Palette::softInk, "no");
    views::button(buttons, "ButtonYes", {190, 0}, {320, 130}, Palette::successDark, "yes");
    return dialog;
}

}  // namespace

void registerDialogQuitTemplate(engine::World& world) { world.registerTemplate("DialogQuit", buildDialogQuit); }
