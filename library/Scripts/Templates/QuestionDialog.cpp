/*
 * Turns the description of a question into a dialog. buildYesNoQuestion makes the frame, finds its
 * panel, adds the question and leaves the answers to addQuestionAnswers, which other dialogs can
 * also call with their own pair.
 */
#include "library/Scripts/Templates/QuestionDialog.h"

#include "library/Scripts/Palette.h"
#include "library/Scripts/Plugins/GameService/LocalGameServiceViews.h"

namespace views = LocalGameServiceViews;

// An offset of 190 with buttons 320 wide leaves 380 - 320 = 60 between them; an offset below half
// the button width would make them overlap.
engine::Object& addQuestionAnswers(engine::Object& panel, float y, float width, engine::Vec2 buttonSize, float offset,
                                   const QuestionAnswer& first, const QuestionAnswer& second) {
    engine::Object& buttons = panel.addChild("Buttons");
    buttons.transform().localPosition = {0, y, 0};
    buttons.transform().size = {width, 140};
    views::button(buttons, first.name, {-offset, 0}, buttonSize, first.color, first.tag);
    views::button(buttons, second.name, {offset, 0}, buttonSize, second.color, second.tag);
    return buttons;
}

std::unique_ptr<engine::Object> buildYesNoQuestion(const YesNoQuestion& question) {
    auto dialog = views::dialogFrame(question.name, question.panelSize.x, question.panelSize.y);
    engine::Object& panel = *dialog->find("ImageBackground");
    views::label(panel, "TextQuestion", {0, question.questionY}, question.questionSize, question.fontSize,
                 question.questionTag);
    // The row takes the question's width, and No is passed first, so it stands on the left.
    addQuestionAnswers(panel, question.answersY, question.questionSize.x, question.buttonSize, question.buttonOffset,
                       {"ButtonNo", "no", Palette::softInk}, {"ButtonYes", "yes", Palette::successDark});
    return dialog;
}
