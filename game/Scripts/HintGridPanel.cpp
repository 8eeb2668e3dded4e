/*
 * Turns a HintGrid into the texts of the panel and keeps them current while it is open. The static
 * functions compute texts from a grid alone; refresh() builds the grid from the stored level and
 * the board's letters and writes the results into the widgets. open() picks the level and fills
 * the panel, and onUpdate() refreshes it when the number of found words changes.
 */
#include "game/Scripts/HintGridPanel.h"

#include <algorithm>

#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

std::string countText(int n) { return n == 0 ? std::string("-") : std::to_string(n); }

}  // namespace

std::vector<std::vector<std::string>> HintGridPanel::table(const HintGrid& grid) {
    // Every cell starts as "", so a refresh also clears cells that an earlier, larger grid had
    // filled.
    std::vector<std::vector<std::string>> out(rows, std::vector<std::string>(columns));
    if (grid.total() == 0) return out;
    const std::vector<int> lengths = grid.lengths();
    constexpr std::size_t middle = columns - 2;
    // Column c (1-based) counts the lengths in [first, last].
    struct Span {
        int first, last;
    };
    std::vector<Span> spans;
    // One span per length until the ten middle columns are used up.
    for (std::size_t i = 0; i < lengths.size() && spans.size() < middle; ++i) spans.push_back({lengths[i], lengths[i]});
    const bool shared = lengths.size() > middle;
    // The last span is widened to take the remaining lengths. With the twelve lengths 4 to 15, the
    // first nine columns hold 4 to 12 and the tenth holds 13 to 15 under the heading "13+".
    if (shared) spans.back().last = lengths.back();
    for (std::size_t c = 0; c < spans.size(); ++c)
        out[0][c + 1] = std::to_string(spans[c].first) + (shared && c + 1 == spans.size() ? "+" : "");
    out[0][columns - 1] = "Σ";
    // Adds up the count of each length that falls in the span; outside the shared column that is a
    // single length.
    auto sumIn = [&](const Span& span, auto count) {
        int n = 0;
        for (int length : lengths)
            if (length >= span.first && length <= span.last) n += count(length);
        return n;
    };
    const std::vector<std::string>& letters = grid.letters();
    // Stops at seven letters (r up to 6, with 9 rows), which keeps the header and the sums row
    // free.
    for (std::size_t r = 0; r < letters.size() && r + 2 < rows; ++r) {
        std::vector<std::string>& line = out[r + 1];
        line[0] = letters[r];
        for (std::size_t c = 0; c < spans.size(); ++c)
            line[c + 1] = countText(sumIn(spans[c], [&](int length) { return grid.count(letters[r], length); }));
        line[columns - 1] = countText(grid.countOf(letters[r]));
    }
    // The sums stay in the last row even with fewer letters; the rows between remain blank.
    std::vector<std::string>& sums = out[rows - 1];
    sums[0] = "Σ";
    for (std::size_t c = 0; c < spans.size(); ++c)
        sums[c + 1] = countText(sumIn(spans[c], [&](int length) { return grid.countAt(length); }));
    sums[columns - 1] = countText(grid.total());
    return out;
}

std::string HintGridPanel::startsText(const HintGrid& grid, int perLine) {
    std::string out;
    const auto& starts = grid.starts();
    // At least one start per line, since a zero would make the remainder below divide by zero.
    const std::size_t line = static_cast<std::size_t>(std::max(perLine, 1));
    for (std::size_t i = 0; i < starts.size(); ++i)
        out += (i == 0 ? "" : i % line == 0 ? "\n" : noBreak + "· ") + starts[i].first + noBreak +
               std::to_string(starts[i].second);
    return out;
}

std::string HintGridPanel::totalsText(const HintGrid& grid) {
    return Idioma::getText(totalsTag, {{"words", std::to_string(grid.total())},
                                       {"points", std::to_string(grid.points())},
                                       {"pangrams", std::to_string(grid.pangrams())}});
}

// The level is read again at each opening, as another may have been stored since. The texts are
// filled before the body is shown, so old hints do not appear.
void HintGridPanel::open() {
    level_ = PlayedLevel::stored();
    shownFound_ = -1;
    refresh();
    if (engine::Object* b = body.get()) b->setActive(true);
}

void HintGridPanel::close() {
    if (engine::Object* b = body.get()) b->setActive(false);
}

// Reads the body's own state instead of a flag, so a closing that does not pass through close() is
// noticed too.
bool HintGridPanel::isOpen() const {
    const engine::Object* b = body.get();
    return b && b->activeSelf();
}

void HintGridPanel::onUpdate() {
    // The number of found words is compared each frame, but the grid is rebuilt only when it
    // differs, and a closed panel does no work.
    if (isOpen() && level_.found() != shownFound_) refresh();
}

HintGrid HintGridPanel::grid() const {
    const CanvasGameLetra* board = game.get();
    // Without a board the letters are empty; the word list is then not asked for, and the
    // resulting grid has a total of 0.
    const std::vector<std::string> letters =
        board && board->lg && board->hasBoard() ? board->lg->letters : std::vector<std::string>{};
    return HintGrid(letters.empty() ? std::vector<std::string>{} : level_.wordsLeft(), letters);
}

void HintGridPanel::refresh() {
    // Recorded before the widgets are written, so onUpdate does not refresh again for the same
    // number.
    shownFound_ = level_.found();
    const HintGrid grid = this->grid();
    const auto texts = table(grid);
    // Bounded by both the widgets present and the table, so a smaller layout shows a part of it;
    // unset references are skipped.
    for (std::size_t r = 0; r < cells.size() && r < texts.size(); ++r)
        for (std::size_t c = 0; c < cells[r].size() && c < texts[r].size(); ++c)
            if (engine::Text* cell = cells[r][c].get()) cell->setText(texts[r][c]);
    if (engine::Text* starts = textStarts.get()) starts->setText(startsText(grid, startsPerLine));
    if (engine::Text* totals = textTotals.get()) totals->setText(grid.total() == 0 ? "" : totalsText(grid));
    if (engine::Text* empty = textEmpty.get()) {
        empty->setText(grid.total() == 0 ? Idioma::getText(noWordsLeftTag) : "");
        // The message is active only when no word is left, while the table's cells and the totals
        // are blank.
        empty->gameObject().setActive(grid.total() == 0);
    }
}
