/*
 * Tallies the words left in one pass of the constructor; everything else reads those tallies. The
 * central one is counts_, keyed by first letter and length, from which lengths, countOf and
 * countAt derive their results on each call. text() lays the same numbers out as padded plain
 * text.
 */
#include "game/Scripts/HintGrid.h"

#include <algorithm>
#include <set>

#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "game/Scripts/WordUnits.h"

HintGrid::HintGrid(const std::vector<std::string>& wordsLeft, const std::vector<std::string>& board) {
    std::set<std::string> first;
    std::map<std::string, int> pairs;
    for (const std::string& word : wordsLeft) {
        // The split gives indices into board, or nothing when the word does not fit its units.
        // Words of fewer than two units have no two-letter start and are skipped before any tally,
        // so the grid, the starts and total_ cover the same words.
        const auto units = WordUnits::split(word, board);
        if (!units || units->size() < 2) continue;
        const std::string& u0 = board[units->at(0)];
        first.insert(u0);
        ++counts_[{u0, static_cast<int>(AnswerJudge::letterCount(word))}];
        ++pairs[u0 + board[units->at(1)]];
        ++total_;
        points_ += AnswerJudge::getScore(word, board);
        if (AnswerJudge::isPangram(word, board)) ++pangrams_;
    }
    // The set and the map are already sorted and free of duplicates, so plain copies keep the
    // order.
    letters_.assign(first.begin(), first.end());
    starts_.assign(pairs.begin(), pairs.end());
}

// counts_ is ordered by letter first, so the same length can recur under several letters; the set
// merges and sorts them.
std::vector<int> HintGrid::lengths() const {
    std::set<int> all;
    for (const auto& [key, n] : counts_) all.insert(key.second);
    return {all.begin(), all.end()};
}

int HintGrid::count(const std::string& letter, int length) const {
    const auto found = counts_.find({letter, length});
    return found == counts_.end() ? 0 : found->second;
}

int HintGrid::countOf(const std::string& letter) const {
    int n = 0;
    for (const auto& [key, c] : counts_)
        if (key.first == letter) n += c;
    return n;
}

int HintGrid::countAt(int length) const {
    int n = 0;
    for (const auto& [key, c] : counts_)
        if (key.second == length) n += c;
    return n;
}

namespace {

constexpr std::size_t kCell = 3;

// Measured in UTF-16 units, not bytes: "Σ" takes two bytes in UTF-8 but one unit, so it gets two
// spaces. Text wider than the cell gets none, and the test keeps the unsigned subtraction from
// wrapping.
std::string padding(const std::string& text) {
    const std::size_t width = WordText::utf16Length(text);
    return std::string(width < kCell ? kCell - width : 0, ' ');
}

// A cell of the grid, right-aligned in three places.
std::string cell(const std::string& text) { return padding(text) + text; }
std::string cell(int n) { return cell(n == 0 ? std::string("-") : std::to_string(n)); }

}  // namespace

std::string HintGrid::text() const {
    if (total_ == 0) return "";
    const std::vector<int> columns = lengths();
    std::string out = "   ";
    for (int length : columns) out += cell(std::to_string(length));
    out += cell("Σ");
    for (const std::string& letter : letters_) {
        // The letter comes before its padding, so this column is left-aligned while the numbers
        // are right-aligned.
        out += "\n" + letter + padding(letter);
        for (int length : columns) out += cell(count(letter, length));
        out += cell(countOf(letter));
    }
    out += "\nΣ  ";
    for (int length : columns) out += cell(countAt(length));
    out += cell(total_);
    // Together with the line break put before the first start, this leaves a blank line below the
    // grid; the starts then run four to a line.
    out += "\n";
    for (std::size_t i = 0; i < starts_.size(); ++i)
        out += (i % 4 == 0 ? "\n" : " · ") + starts_[i].first + " " + std::to_string(starts_[i].second);
    return out;
}
