#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

// The dialogs that ask the player a question with two answers (quitting,
// signing in, the consent form): the local game service's dimmed frame
// (LocalGameServiceViews::dialogFrame) with its panel "ImageBackground",
// the texts, then a row "Buttons" of the two answers. Positions are centre
// offsets on the portrait canvas.

// One answer: the button's name, its label's tag and its colour.
struct QuestionAnswer {
    std::string name;
    std::string tag;
    engine::Color color;
};

// The row "Buttons" across the panel at height y, as wide as width: the
// first answer at -offset, the second at +offset, each of buttonSize.
engine::Object& addQuestionAnswers(engine::Object& panel, float y, float width, engine::Vec2 buttonSize, float offset,
                                   const QuestionAnswer& first, const QuestionAnswer& second);

// A yes-or-no question: the translated question "TextQuestion" above the
// answers "Buttons/ButtonNo" and "Buttons/ButtonYes", the row as wide as
// the question.
struct YesNoQuestion {
    std::string name;
    engine::Vec2 panelSize;
    std::string questionTag;
    float questionY;
    engine::Vec2 questionSize;
    int fontSize;
    float answersY;
    engine::Vec2 buttonSize;
    float buttonOffset;
};

std::unique_ptr<engine::Object> buildYesNoQuestion(const YesNoQuestion& question);
