#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/Scripts/HintGrid.h"
#include "game/Scripts/PlayedLevel.h"

class CanvasGameLetra;

// The board's free hint panel: the HintGrid of the words not found yet,
// as a table of cells (a header row of lengths, a row per first letter
// with its sum, a row of sums) and the two-letter starts. It opens over
// the board (body, a layer, so the back key closes it too) and follows the words found while it is open.
//
// The table has cells[row][column]: rows 0 (lengths), 1..7 (letters),
// 8 (sums); column 0 holds the letters, the last the sums. More lengths
// than the middle columns hold share the last of them ("11+").
class HintGridPanel : public engine::Component {
public:
    engine::Ref<CanvasGameLetra> game;
    engine::Ref<engine::Object> body;
    std::vector<std::vector<engine::Ref<engine::Text>>> cells;
    engine::Ref<engine::Text> textStarts;
    // How many starts share a line of textStarts.
    int startsPerLine = 4;
    // "Words: 12 · Points: 40 · Pangrams: 1": what is left.
    engine::Ref<engine::Text> textTotals;
    // Shown in place of the table when no word is left.
    engine::Ref<engine::Text> textEmpty;

    static constexpr int rows = 9;
    static constexpr int columns = 12;
    inline static const std::string noWordsLeftTag = "no_words_left";
    inline static const std::string totalsTag = "hint_totals";
    // The totals line of a grid.
    static std::string totalsText(const HintGrid& grid);

    // The texts of the table for a grid: rows × columns, "" in unused
    // cells, "-" for a count of none.
    static std::vector<std::vector<std::string>> table(const HintGrid& grid);
    // "AB 2 · AC 1", so many a line; where a narrow column wraps the line
    // it breaks only after a separator, never inside a start or before
    // its separator (noBreak there).
    inline static const std::string noBreak = "\u00A0";
    static std::string startsText(const HintGrid& grid, int perLine);

    // The hints of the words not found yet on the board shown.
    HintGrid grid() const;

    void open();
    void close();
    bool isOpen() const;

protected:
    void onUpdate() override;

private:
    void refresh();

    PlayedLevel level_ = PlayedLevel::withoutList(GameMode::Predefinit);
    int shownFound_ = -1;
};
