#include "game/Screens/LetraSelectNivellWideLayout.h"

#include "game/Screens/WideLayout.h"

namespace LetraSelectNivellWideLayout {

namespace {
using WideLayout::leftX;
using WideLayout::rightX;
constexpr float topRow = 860.0f;
// The cards of the left column, as laid out on a phone: their middle, and
// how much larger they are here.
constexpr float cardsMiddle = 450.0f;
constexpr float cardsScale = 1.25f;
constexpr float cardsY = 30.0f;
constexpr float listTop = 910.0f;
constexpr float listBottom = -920.0f;
constexpr float listScale = 1.2f;
}  // namespace

void arrange(engine::Object& canvas) {
    WideLayout::move(canvas, "ButtonBack", WideLayout::leftEdge(170), topRow);
    WideLayout::move(canvas, "Title", leftX, topRow);
    for (const char* card : {"Daily", "Archive", "RandomLevel"}) {
        WideLayout::scaleAbout(canvas, card, 0, cardsMiddle, cardsScale);
        WideLayout::shift(canvas, card, leftX, cardsY - cardsMiddle);
    }
    // The list a little larger, from the top to the bottom of the column.
    engine::Object& list = WideLayout::move(canvas, "Levels", rightX, (listTop + listBottom) / 2);
    WideLayout::scale(canvas, "Levels", listScale);
    list.transform().size.y = (listTop - listBottom) / listScale;
    list.transform().anchor = engine::Anchor::Column;
}

}  // namespace LetraSelectNivellWideLayout
