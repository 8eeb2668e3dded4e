#include "library/Scripts/Templates/DialogQuitTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Plugins/LocalGameServiceViews.h"

namespace {

constexpr engine::Color yesTint{0.30f, 0.69f, 0.31f, 1.0f};
constexpr engine::Color noTint{0.42f, 0.40f, 0.46f, 1.0f};

std::unique_ptr<engine::Object> buildDialogQuit() {
    namespace views = LocalGameServiceViews;
    auto dialog = views::dialogFrame("DialogQuit", 820.0f, 480.0f);
    engine::Object& panel = *dialog->find("ImageBackground");
    views::label(panel, "TextQuestion", {0, 80}, {740, 200}, 64, "quit_question");
    engine::Object& buttons = panel.addChild("Buttons");
    buttons.transform().localPosition = {0, -130, 0};
    buttons.transform().size = {740, 140};
    views::button(buttons, "ButtonNo", {-190, 0}, {320, 130}, noTint, "no");
    views::button(buttons, "ButtonYes", {190, 0}, {320, 130}, yesTint, "yes");
    return dialog;
}

}  // namespace

void registerDialogQuitTemplate(engine::World& world) { world.registerTemplate("DialogQuit", buildDialogQuit); }
