/*
 * The constructor counts the dictionary's words per letter mask; mark then tests each word's
 * display form and, if that passes, the level sizes of its board. Masks come from maskOf, which
 * numbers letters in order of first appearance, so they are comparable only within one instance.
 * Even const calls can add letters, so concurrent use of one instance needs a lock.
 */
#include "tools/dictionary/TuttiMarker.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"

namespace {

constexpr int kBoardLetters = 7;

}  // namespace

TuttiMarker::TuttiMarker(LettersGame::Alphabet alphabet, const std::vector<std::string>& words)
    : alphabet_(alphabet) {
    for (const std::string& word : words) {
        std::uint32_t mask = maskOf(word);
        // A mask with more than seven bits cannot be a subset of a seven-bit board.
        if (std::popcount(mask) <= kBoardLetters) ++wordsByMask_[mask];
    }
}

std::uint32_t TuttiMarker::maskOf(const std::string& normalized) const {
    std::uint32_t mask = 0;
    for (char32_t c : engine::Utf8::toCodePoints(normalized)) {
        // The size is taken before insertion, so the first letter gets bit 0, the next new one bit
        // 1.
        auto [it, added] = bits_.try_emplace(c, static_cast<int>(bits_.size()));
        if (it->second >= 32) throw std::runtime_error("more than 32 distinct letters in one dictionary");
        mask |= std::uint32_t{1} << it->second;
    }
    return mask;
}

std::vector<bool> TuttiMarker::mark(const std::vector<std::string>& words) const {
    // Words with the same letters share a board, so each board is evaluated once.
    std::unordered_map<std::uint32_t, bool> finishable;
    std::vector<bool> tutti;
    tutti.reserve(words.size());
    for (const std::string& word : words) {
        if (!isCandidate(word)) {
            tutti.push_back(false);
            continue;
        }
        std::uint32_t board = maskOf(word);
        auto [it, added] = finishable.try_emplace(board, false);
        if (added) it->second = isFinishable(board);
        tutti.push_back(it->second);
    }
    return tutti;
}

// Seven distinct characters in display form, every one a letter a board
// shows as one character (no middle dot, no Y of the Catalan NY).
bool TuttiMarker::isCandidate(const std::string& normalized) const {
    std::vector<std::string> shown = WordText::characters(WordText::reclearText(normalized));
    std::sort(shown.begin(), shown.end());
    shown.erase(std::unique(shown.begin(), shown.end()), shown.end());
    if (shown.size() != kBoardLetters) return false;
    return std::all_of(shown.begin(), shown.end(), [&](const std::string& c) {
        return std::find(alphabet_.begin(), alphabet_.end(), c) != alphabet_.end();
    });
}

std::vector<int> TuttiMarker::levelSizes(std::uint32_t board) const {
    std::vector<std::uint32_t> letters;
    // Isolates the lowest set bit: 1100 yields 0100, then the loop step leaves 1000.
    for (std::uint32_t rest = board; rest != 0; rest &= rest - 1) letters.push_back(rest & (~rest + 1));
    std::vector<int> sizes(letters.size(), 0);
    // Every subset of the board, the empty one included (it holds no word).
    for (std::uint32_t subset = board;; subset = (subset - 1) & board) {
        auto found = wordsByMask_.find(subset);
        if (found != wordsByMask_.end()) {
            for (std::size_t i = 0; i < letters.size(); ++i) {
                if (subset & letters[i]) sizes[i] += found->second;
            }
        }
        if (subset == 0) break;
    }
    return sizes;
}

bool TuttiMarker::isFinishable(std::uint32_t board) const {
    std::vector<int> sizes = levelSizes(board);
    // Both limits are inclusive, and one letter with 19 words rejects the whole board.
    return std::all_of(sizes.begin(), sizes.end(), [](int n) { return n >= kMinWords && n <= kMaxWords; });
}
