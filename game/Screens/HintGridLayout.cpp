/*
 * Builds the hint grid's round button and the panel it opens. HintGridPanel sits on a root that
 * stays active, while the shade and card below it are switched on and off. The table's texts and
 * the lines under it are made empty and handed to the panel through its fields. Both buttons reach
 * the panel through one shared engine::Ref, and do nothing if it yields null.
 */
#include "game/Screens/HintGridLayout.h"

#include "game/Screens/LayoutKit.h"
#include "game/Screens/Palette.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/HintGridPanel.h"

namespace HintGridLayout {

namespace {

constexpr float cardWidth = 1000.0f;
constexpr float cardHeight = 1380.0f;
constexpr float cellWidth = 80.0f;
constexpr float cellHeight = 72.0f;
// The grid's top edge, measured from the card's centre. Nine rows of 72 reach down 648 units to
// -178, and the texts below are placed from there.
constexpr float gridTop = 470.0f;
constexpr float iconButton = 130.0f;

// Fills panel.cells as rows of columns, so cells[r][c] is the text named "R<r>C<c>". The tints are
// added before the cells, so the texts lie over them.
void addGrid(engine::Object& card, HintGridPanel& panel) {
    const float height = cellHeight * HintGridPanel::rows;
    engine::Object& grid = LayoutKit::place(card.addChild("Grid"), 0, gridTop - height / 2, cellWidth * HintGridPanel::columns, height);
    // The letters' column and the sums' row and column on a tint.
    LayoutKit::panel(grid, "HeaderRow", 0, height / 2 - cellHeight / 2, cellWidth * HintGridPanel::columns, cellHeight,
                     Palette::tile, 12);
    LayoutKit::panel(grid, "SumRow", 0, -height / 2 + cellHeight / 2, cellWidth * HintGridPanel::columns, cellHeight,
                     Palette::tile, 12);
    // The rows must exist before the loop, which appends to cells[r] by index.
    panel.cells.resize(HintGridPanel::rows);
    for (int r = 0; r < HintGridPanel::rows; ++r) {
        for (int c = 0; c < HintGridPanel::columns; ++c) {
            // Centres the columns: with 12 of them the offsets run from -5.5 to 5.5 cells, or -440
            // to 440. Dividing by 2.0f keeps the half that an integer division would drop.
            const float x = cellWidth * (static_cast<float>(c) - (HintGridPanel::columns - 1) / 2.0f);
            // Row 0 is at the top: with nine rows the centres go from 288 down to -288.
            const float y = height / 2 - cellHeight * (static_cast<float>(r) + 0.5f);
            // The outer cells hold the headings and sums, and take the softer ink to set them
            // apart from the counts.
            const bool edge = r == 0 || c == 0 || r == HintGridPanel::rows - 1 || c == HintGridPanel::columns - 1;
            engine::Object& cell = LayoutKit::label(grid, "R" + std::to_string(r) + "C" + std::to_string(c), x, y,
                                                    cellWidth, cellHeight, 40, edge ? Palette::softInk : Palette::ink);
            cell.getComponent<engine::Text>()->setBold(c == 0);
            panel.cells[static_cast<std::size_t>(r)].emplace_back(cell.getComponent<engine::Text>());
        }
    }
}

// A round button beside the board with a small grid for a picture: no
// label to fit in ten languages where the board leaves little room.
engine::Object& addOpenButton(engine::Object& canvas) {
    engine::Object& button = LayoutKit::button(canvas, "ButtonHintGrid", -420, -60, iconButton, iconButton, Palette::tile, "");
    LayoutKit::spoken(button, "hint_grid");
    button.getComponent<engine::Image>()->setCornerRadius(iconButton / 2);
    engine::Object& icon = LayoutKit::place(button.addChild("Icon"), 0, 0, 80, 80);
    // Squares of 20 at a pitch of 26 leave gaps of 6 and span 72 of the icon's 80 units. The first
    // row and column are softer, like the edge of the real table.
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            LayoutKit::panel(icon, "Cell" + std::to_string(r * 3 + c), static_cast<float>(c - 1) * 26,
                             static_cast<float>(1 - r) * 26, 20, 20, r == 0 || c == 0 ? Palette::softInk : Palette::ink, 4);
    return button;
}

}  // namespace

void build(engine::Object& canvas, CanvasGameLetra& game) {
    // The button first, so that the open panel lies over it.
    engine::Object& open = addOpenButton(canvas);
    engine::Object& root = LayoutKit::stretch(
        LayoutKit::place(canvas.addChild("HintGrid"), 0, 0, LayoutKit::canvasWidth, LayoutKit::canvasHeight));
    auto& panel = root.addComponent<HintGridPanel>();
    panel.game = &game;
    engine::Object& body = LayoutKit::layer(root, "Body", Palette::panelShade).gameObject();
    panel.body = &body;
    engine::Object& card = LayoutKit::panel(body, "Card", 0, 0, cardWidth, cardHeight, Palette::background, 40);
    LayoutKit::label(card, "Title", 0, cardHeight / 2 - 80, 900, 90, 60, Palette::ink, "", "hint_grid")
        .getComponent<engine::Text>()
        ->setBold(true);
    addGrid(card, panel);
    // 470 - 648 - 30 = -208. The totals cover -268 to -208 and the starts -528 to -268, which ends
    // above the close button's top edge at -545.
    const float startsTop = gridTop - cellHeight * HintGridPanel::rows - 30;
    engine::Object& totals = LayoutKit::label(card, "TextTotals", 0, startsTop - 30, 920, 60, 40, Palette::ink);
    totals.getComponent<engine::Text>()->setBold(true);
    panel.textTotals = totals.getComponent<engine::Text>();
    engine::Object& starts = LayoutKit::label(card, "TextStarts", 0, startsTop - 190, 920, 260, 40, Palette::ink);
    // Aligned to the top, so a short list begins right under the totals instead of floating in the
    // middle of its 260 units.
    starts.getComponent<engine::Text>()->setAlignment(engine::TextAlign::Top);
    panel.textStarts = starts.getComponent<engine::Text>();
    // Lies over the grid's area, so it starts hidden.
    engine::Object& empty = LayoutKit::label(card, "TextEmpty", 0, 200, 900, 120, 48, Palette::softInk);
    empty.setActive(false);
    panel.textEmpty = empty.getComponent<engine::Text>();
    engine::Object& close = LayoutKit::button(card, "ButtonClose", 0, -cardHeight / 2 + 90, 420, 110, Palette::primary, "close", 48);
    engine::Ref<HintGridPanel> ref(&panel);
    close.getComponent<engine::Button>()->onClick().addListener([ref] {
        if (HintGridPanel* p = ref.get()) p->close();
    });
    // Just the body is switched off; the open button's listener still reaches the panel on the
    // root.
    body.setActive(false);

    open.getComponent<engine::Button>()->onClick().addListener([ref] {
        if (HintGridPanel* p = ref.get()) p->open();
    });
}

}  // namespace HintGridLayout
