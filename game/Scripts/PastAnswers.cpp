/*
 * Sorts the found and missed words into groups by letter count, then writes one line per group.
 * The map keeps its keys in ascending order, so the shortest words come first, and a length
 * without words gets no line.
 */
#include "game/Scripts/PastAnswers.h"

#include <algorithm>
#include <map>

#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "library/Scripts/ReadFromResources.h"

namespace {

struct Group {
    std::vector<std::string> found;
    std::vector<std::string> missed;
};

}  // namespace

std::string PastAnswers::panelText(std::string_view foundWords, const std::vector<std::string>& missed,
                                   const std::vector<std::string>& board, const std::string& lletres,
                                   const std::string& note) {
    std::map<std::size_t, Group> groups;
    if (!foundWords.empty()) {
        for (const std::string& element : ReadFromResources::split(std::string(foundWords), ',')) {
            const std::string word = WordText::trim(element);
            // An empty element, as a trailing comma leaves, would otherwise be listed as a word.
            if (!word.empty()) groups[AnswerJudge::letterCount(word)].found.push_back(word);
        }
    }
    for (const std::string& word : missed) groups[AnswerJudge::letterCount(word)].missed.push_back(word);
    auto shown = [&](const std::string& word) {
        // The mark is added only while writing, so it takes no part in the sorting.
        return AnswerJudge::isPangram(word, board) ? word + pangramMark : word;
    };
    std::string text = "\n" + note;
    for (auto& [length, group] : groups) {
        std::sort(group.found.begin(), group.found.end());
        std::sort(group.missed.begin(), group.missed.end());
        // With SOL found, MAR missed, neither a pangram, and lletres "letters", the line reads "3
        // letters: SOL (MAR)".
        text += "\n" + std::to_string(length) + " " + lletres + ":";
        for (const std::string& word : group.found) text += " " + shown(word);
        for (const std::string& word : group.missed) text += " (" + shown(word) + ")";
    }
    return text;
}
