#include "game/Screens/LetraGameFinishSceneWideLayout.h"

#include "game/Screens/WideLayout.h"

namespace LetraGameFinishSceneWideLayout {

namespace {
using WideLayout::leftX;
using WideLayout::rightX;
// The celebration as laid out on a phone: its middle, and how much larger
// and how far down it is here.
constexpr float celebrationMiddle = 235.0f;
constexpr float celebrationScale = 1.2f;
constexpr float celebrationY = 40.0f;
// Likewise the buttons.
constexpr float buttonsMiddle = -540.0f;
constexpr float buttonsScale = 1.15f;
constexpr float buttonsY = 0.0f;
constexpr float dailyResultLift = 100.0f;
}  // namespace

void arrange(engine::Object& canvas) {
    WideLayout::move(canvas, "Coins", WideLayout::rightEdge(230), 860);
    // The trumpets and the congratulation set their own scale as they move.
    for (const char* part : {"TrumpetLeft", "TrumpetMirror", "TextFelicitats"}) {
        WideLayout::spreadAbout(canvas, part, 0, celebrationMiddle, celebrationScale);
        WideLayout::shift(canvas, part, leftX, celebrationY - celebrationMiddle);
    }
    for (const char* part : {"Letters", "Score"}) {
        WideLayout::scaleAbout(canvas, part, 0, celebrationMiddle, celebrationScale);
        WideLayout::shift(canvas, part, leftX, celebrationY - celebrationMiddle);
    }
    // The daily puzzle's result stands where the next level's button would.
    for (const char* part : {"ButtonNextLevel", "DailyResult", "ButtonShare", "ButtonLeaderBoard", "ButtonAchievements", "ButtonLevels"}) {
        WideLayout::scaleAbout(canvas, part, 0, buttonsMiddle, buttonsScale);
        WideLayout::shift(canvas, part, rightX, buttonsY - buttonsMiddle);
    }
    // Scaled up, it needs more room above the share button than on a phone.
    WideLayout::shift(canvas, "DailyResult", 0, dailyResultLift);
    // Kept with the others rather than at the bottom edge.
    WideLayout::part(canvas, "ButtonLevels").transform().anchor = engine::Anchor::Parent;
}

}  // namespace LetraGameFinishSceneWideLayout
