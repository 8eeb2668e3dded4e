#include "game/Screens/LetraGameSceneWideLayout.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Screens/WideLayout.h"
#include "game/Scripts/HintGridPanel.h"

namespace LetraGameSceneWideLayout {

namespace {

using WideLayout::leftX;
using WideLayout::rightX;

constexpr float topRow = 860.0f;
// The progress above the panel (the level, the counter, the completion
// and rank bars) as laid out on a phone: its middle, and how much larger
// it is here.
constexpr float progressMiddle = 700.0f;
constexpr float progressScale = 1.25f;
constexpr float innerWidth = 1000.0f * progressScale;
constexpr float panelTop = 570.0f;
constexpr float panelBottom = -880.0f;
constexpr int wordsFont = 50;
constexpr float boardY = -90.0f;
constexpr float boardScale = 1.3f;
constexpr float fieldY = 430.0f;
constexpr float messageY = 580.0f;

// The hint grid opens low in the right column, over the lower part of the
// found words, its starts beside the grid rather than below it: the words
// found so far stay in sight above it, and the letters free to play.
void arrangeHintGrid(engine::Object& canvas) {
    constexpr int startsFontSize = 34;
    constexpr float cardWidth = innerWidth;
    constexpr float cardHeight = 900.0f;
    constexpr float cardY = panelBottom + cardHeight / 2;
    engine::Object& body = WideLayout::move(canvas, "HintGrid/Body", rightX, cardY);
    body.transform().size = {cardWidth, cardHeight};
    body.transform().anchor = engine::Anchor::Parent;
    // No shade: what is beside the card stays as it is.
    body.getComponent<engine::Image>()->setColor(engine::Color{0.0f, 0.0f, 0.0f, 0.0f});
    engine::Object& card = WideLayout::move(canvas, "HintGrid/Body/Card", 0, 0);
    card.transform().size = {cardWidth, cardHeight};
    engine::Object& grid = WideLayout::part(card, "Grid");
    const float gridWidth = grid.transform().size.x;
    const float gridLeft = -cardWidth / 2 + 20;
    const float gridTop = cardHeight / 2 - 105;
    WideLayout::move(card, "Grid", gridLeft + gridWidth / 2, gridTop - grid.transform().size.y / 2);
    engine::Object& starts = WideLayout::part(card, "TextStarts");
    const float startsWidth = cardWidth / 2 - 20 - (gridLeft + gridWidth + 20);
    starts.transform().size = {startsWidth, grid.transform().size.y};
    WideLayout::move(card, "TextStarts", cardWidth / 2 - 20 - startsWidth / 2, gridTop - grid.transform().size.y / 2);
    // Two starts a line, a little smaller, fit the narrow column beside the grid.
    starts.getComponent<engine::Text>()->setFontSize(startsFontSize);
    if (auto* panel = canvas.getComponentInChildren<HintGridPanel>(true)) panel->startsPerLine = 2;
    // The title at the left of its row, the totals at the right.
    constexpr float titleWidth = 400.0f;
    WideLayout::move(card, "Title", -cardWidth / 2 + 20 + titleWidth / 2, cardHeight / 2 - 55);
    WideLayout::part(card, "Title").transform().size.x = titleWidth;
    const float totalsWidth = cardWidth - titleWidth - 60;
    WideLayout::part(card, "TextTotals").transform().size.x = totalsWidth;
    WideLayout::move(card, "TextTotals", cardWidth / 2 - 20 - totalsWidth / 2, cardHeight / 2 - 55);
    WideLayout::move(card, "TextEmpty", 0, 0);
    WideLayout::move(card, "ButtonClose", 0, -cardHeight / 2 + 70);
}

void arrangeRight(engine::Object& canvas) {
    WideLayout::move(canvas, "ButtonBack", WideLayout::leftEdge(170), topRow);
    WideLayout::move(canvas, "Score", rightX - 300, topRow);
    WideLayout::move(canvas, "Coins", WideLayout::rightEdge(200), topRow);
    for (const char* part : {"TextNivell", "TextCounter", "Bar", "RankBar"}) {
        WideLayout::scaleAbout(canvas, part, 0, progressMiddle, progressScale);
        WideLayout::shift(canvas, part, rightX, 0);
    }

    // A tall panel: thirty words and more without scrolling.
    engine::Object& panel = WideLayout::move(canvas, "PanelWords", rightX, (panelTop + panelBottom) / 2);
    panel.transform().size.y = panelTop - panelBottom;
    WideLayout::widen(canvas, "PanelWords", innerWidth);
    engine::Object& words = WideLayout::widen(canvas, "PanelWords/Content/TextWords", innerWidth - 60);
    words.getComponent<engine::Text>()->setFontSize(wordsFont);

    arrangeHintGrid(canvas);
}

void arrangeLeft(engine::Object& canvas) {
    for (const char* line : {"TextMessage", "TextPoints", "Pangram", "TextComplete", "RankBanner", "ButtonShowAnswers",
                             "TextAnswersShown", "ToastPlace"})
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
