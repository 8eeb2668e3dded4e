/*
 * Turns the state of the board, the found words, the hint grid and the typed word into sentences
 * and says them when a key goes down. The static functions only build text from what they are
 * given, so they need no scene. onUpdate picks the sentence: progress is read from
 * PlayedLevel::stored() at the key press, while letters and rank come from the board component.
 * Parts are gathered in a list and joined at the end, so a part left out leaves no stray
 * separator.
 */
#include "game/Scripts/Dovuv/BoardSpeech.h"

#include <algorithm>
#include <map>

#include "engine/core/Context.h"
#include "engine/text/TextEdits.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/HintGrid.h"
#include "game/Scripts/HintGridPanel.h"
#include "game/Scripts/PlayedLevel.h"
#include "game/Scripts/RankLadder.h"
#include "game/Scripts/TextUser.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SpokenMode.h"

namespace {

// Empty parts are skipped, and the separator is written only once something stands before it: "A",
// "" and "B" joined with ", " give "A, B".
std::string joined(const std::vector<std::string>& parts, const std::string& between) {
    std::string out;
    for (const std::string& part : parts)
        if (!part.empty()) out += (out.empty() ? "" : between) + part;
    return out;
}

}  // namespace

std::string BoardSpeech::stateText(const std::vector<std::string>& letters, int found, int total, int rank, int score) {
    std::vector<std::string> parts{SpokenMode::boardText(letters)};
    if (total > 0)
        parts.push_back(Idioma::getText("spoken_found", {{"found", std::to_string(found)}, {"total", std::to_string(total)}}));
    // Rank 0 is a real rank and is named; a negative value, such as the -1 of rankNow(), drops the
    // part.
    if (rank >= 0) parts.push_back(Idioma::getText("rank") + ": " + RankLadder::nameOf(rank));
    parts.push_back(Idioma::getText("score") + ": " + std::to_string(score));
    return joined(parts, ". ");
}

std::string BoardSpeech::foundText(const FoundWords& found, const WordSpelling::Shown& shown) {
    std::vector<std::string> listed = found.listed;
    // Sorted and counted as typed, as the panel of found words is.
    std::sort(listed.begin(), listed.end());
    // The result is read by the index of `listed`, so `shown` must return one text per word, in
    // the same order.
    const std::vector<std::string> texts = shown(listed);
    std::map<std::size_t, std::vector<std::string>> groups;
    // The length comes from the typed form and the text from the shown one. The map runs through
    // the lengths in ascending order, and each group keeps the alphabetical order of the sorted
    // list.
    for (std::size_t i = 0; i < listed.size(); ++i) groups[AnswerJudge::letterCount(listed[i])].push_back(texts[i]);
    std::vector<std::string> parts;
    for (const auto& [length, words] : groups)
        parts.push_back(std::to_string(length) + " " + Idioma::getText(CanvasGameLetra::lletresTag) + ": " + joined(words, ", "));
    if (!found.bonus.empty()) {
        std::vector<std::string> bonus = found.bonus;
        std::sort(bonus.begin(), bonus.end());
        parts.push_back(CanvasGameLetra::bonusHeading(bonus.size()) + ": " + joined(shown(bonus), ", "));
    }
    return parts.empty() ? Idioma::getText("spoken_no_words") : joined(parts, ". ");
}

std::string BoardSpeech::hintText(const HintGrid& grid) {
    if (grid.total() == 0) return Idioma::getText(HintGridPanel::noWordsLeftTag);
    std::vector<std::string> parts;
    for (const std::string& letter : grid.letters()) {
        std::vector<std::string> counts;
        // Lengths with no word left are passed over: counts of 2, 0 and 1 for lengths 4, 5 and 6
        // give two entries, for 4 and 6.
        for (int length : grid.lengths())
            if (const int n = grid.count(letter, length); n > 0)
                counts.push_back(Idioma::getText("spoken_hint_length", {{"length", std::to_string(length)},
                                                                        {"count", std::to_string(n)}}));
        parts.push_back(Idioma::getText("spoken_hint_row", {{"letter", letter}, {"counts", joined(counts, ", ")}}));
    }
    // The totals as the panel shows them, their separators read as pauses.
    std::string totals = HintGridPanel::totalsText(grid);
    engine::replaceAll(totals, " · ", ", ");
    parts.push_back(totals);
    std::vector<std::string> starts;
    for (const auto& [start, count] : grid.starts()) starts.push_back(start + " " + std::to_string(count));
    if (!starts.empty()) parts.push_back(Idioma::getText("spoken_hint_starts", {{"starts", joined(starts, ", ")}}));
    return joined(parts, ". ");
}

std::string BoardSpeech::wordText(const std::string& typed) {
    return typed.empty() ? Idioma::getText("spoken_word_empty") : Idioma::getText("spoken_word", {{"word", typed}});
}

std::string BoardSpeech::state() const {
    const CanvasGameLetra* board = game.get();
    if (!board || !board->hasBoard()) return Idioma::getText(CanvasGameLetra::noBoardTag);
    const PlayedLevel level = PlayedLevel::stored();
    // A total of 0 makes stateText leave out the found count, which would mean nothing on a level
    // without a list.
    const int total = level.hasList() ? level.target() : 0;
    return stateText(board->lg->letters, level.hasList() ? level.found() : 0, total, board->rankNow(), level.score());
}

void BoardSpeech::onUpdate() {
    const engine::Input& input = engine::ctx().input();
    if (input.getKeyDown(stateKey)) {
        // The open grid takes precedence over the board's state; a grid that is absent or closed
        // falls back to state().
        const HintGridPanel* grid = hintGrid.get();
        SpokenMode::say(grid && grid->isOpen() ? hintText(grid->grid()) : state());
    }
    if (input.getKeyDown(foundKey)) {
        const PlayedLevel level = PlayedLevel::stored();
        SpokenMode::say(foundText(level.split(), WordSpelling::of(Idioma::getIdioma())));
    }
    if (input.getKeyDown(wordKey)) sayWord();
}

void BoardSpeech::sayWord() const { SpokenMode::say(wordText(word ? word->getText() : "")); }
