#include "library/Scripts/Templates/DialogSignInTemplate.h"

#include "engine/core/World.h"
#include "library/Scripts/Templates/QuestionDialog.h"

void registerDialogSignInTemplate(engine::World& world) {
    // The panel; the question: its tag, height, size and font size; the answers' height, size and offset.
    const YesNoQuestion signIn{"DialogSignIn", {920, 640}, "sign_in_question", 110, {820, 320}, 50, -200, {360, 130}, 210};
    world.registerTemplate("DialogSignIn", [signIn] { return buildYesNoQuestion(signIn); });
}
