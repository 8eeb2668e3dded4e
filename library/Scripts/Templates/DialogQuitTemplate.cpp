#include "library/Scripts/Templates/DialogQuitTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Templates/QuestionDialog.h"

void registerDialogQuitTemplate(engine::World& world) {
    // The panel; the question: its tag, height, size and font size; the answers' height, size and offset.
    const YesNoQuestion quit{"DialogQuit", {820, 480}, "quit_question", 80, {740, 200}, 64, -130, {320, 130}, 190};
    world.registerTemplate("DialogQuit", [quit] { return buildYesNoQuestion(quit); });
}
