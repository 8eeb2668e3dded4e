#include "game/Screens/LetraGameSceneWideLayout.h"

#include "engine/ui/Text.h"
#include "game/Screens/WideLayout.h"

namespace LetraGameSceneWideLayout {

namespace {

using WideLayout::leftX;
using WideLayout::rightX;

constexpr float topRow = 860.0f;
constexpr float innerWidth = 1400.0f;
constexpr float panelTop = 630.0f;
constexpr float panelBottom = -880.0f;
constexpr float wordsFont = 48;
constexpr float boardY = -90.0f;
constexpr float boardScale = 1.3f;
constexpr float fieldY = 430.0f;
constexpr float messageY = 580.0f;

void arrangeRight(engine::Object& canvas) {
    WideLayout::move(canvas, "ButtonBack", WideLayout::leftEdge(170), topRow);
    WideLayout::move(canvas, "Score", rightX - 300, topRow);
    WideLayout::move(canvas, "Coins", WideLayout::rightEdge(200), topRow);
    const float left = rightX - innerWidth / 2;
    const float right = rightX + innerWidth / 2;
    WideLayout::move(canvas, "TextNivell", left + WideLayout::part(canvas, "TextNivell").transform().size.x / 2, 740);
    WideLayout::move(canvas, "TextCounter", right - WideLayout::part(canvas, "TextCounter").transform().size.x / 2, 740);
    WideLayout::widen(canvas, "Bar", innerWidth);
    WideLayout::move(canvas, "Bar", rightX, 680);
    WideLayout::move(canvas, "RankBar", rightX, 680);

    // A tall panel: thirty words and more without scrolling.
    engine::Object& panel = WideLayout::move(canvas, "PanelWords", rightX, (panelTop + panelBottom) / 2);
    panel.transform().size.y = panelTop - panelBottom;
    WideLayout::widen(canvas, "PanelWords", innerWidth);
    engine::Object& words = WideLayout::widen(canvas, "PanelWords/Content/TextWords", innerWidth - 60);
    words.getComponent<engine::Text>()->setFontSize(wordsFont);

    // The hint grid opens over the found words, and leaves the letters
    // free to play while it shows.
    engine::Object& body = WideLayout::move(canvas, "HintGrid/Body", rightX, 0);
    body.transform().size.x = innerWidth + 100;
    body.transform().anchor = engine::Anchor::Column;
    WideLayout::move(canvas, "HintGrid/Body/Card", 0, (panelTop + panelBottom) / 2);
}

void arrangeLeft(engine::Object& canvas) {
    for (const char* line : {"TextMessage", "TextPoints", "Pangram", "TextComplete", "RankBanner", "ToastPlace"})
        WideLayout::move(canvas, line, leftX, messageY);
    WideLayout::move(canvas, "WordField", leftX, fieldY);
    WideLayout::scale(canvas, "WordField", 1.15f);
    WideLayout::move(canvas, "Board", leftX, boardY);
    WideLayout::scale(canvas, "Board", boardScale);
    // Beside the board's top corners, as on a phone.
    WideLayout::move(canvas, "ButtonHintGrid", leftX - 600, boardY + 260);
    WideLayout::move(canvas, "ButtonShare", leftX + 600, boardY + 260);
    for (const char* button : {"ButtonDelete", "ButtonShuffle", "ButtonDeleteAll"}) WideLayout::shift(canvas, button, leftX, 40);
    for (const char* button : {"ButtonHelp", "ButtonAnswer", "ButtonComplet"}) WideLayout::shift(canvas, button, leftX, 30);
}

}  // namespace

void arrange(engine::Object& canvas) {
    arrangeRight(canvas);
    arrangeLeft(canvas);
}

}  // namespace LetraGameSceneWideLayout
