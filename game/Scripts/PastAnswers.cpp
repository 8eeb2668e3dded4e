/*
 * Turns the found and missed words into one text, grouped by letter count. Two passes walk the
 * same groups: the first sorts them and gathers a flat list for a single call of shown, the second
 * writes the lines and takes the texts back by position. Both passes must visit the words in the
 * same order.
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
                                   const std::string& note, const WordSpelling::Shown& shown) {
    // Ordered by key, so the shortest words come first; a length without words gets no line.
    std::map<std::size_t, Group> groups;
    if (!foundWords.empty()) {
        for (const std::string& element : ReadFromResources::split(std::string(foundWords), ',')) {
            // Splitting "W1, W2" at the comma leaves " W2", so the space goes before letters are
            // counted.
            const std::string word = WordText::trim(element);
            if (!word.empty()) groups[AnswerJudge::letterCount(word)].found.push_back(word);
        }
    }
    for (const std::string& word : missed) groups[AnswerJudge::letterCount(word)].missed.push_back(word);
    // One visit to the dictionary for every word of the panel.
    std::vector<std::string> all;
    for (auto& [length, group] : groups) {
        std::sort(group.found.begin(), group.found.end());
        std::sort(group.missed.begin(), group.missed.end());
        all.insert(all.end(), group.found.begin(), group.found.end());
        all.insert(all.end(), group.missed.begin(), group.missed.end());
    }
    const std::vector<std::string> texts = shown(all);
    std::size_t next = 0;
    // Call it exactly once per word, in the order of `all`; shown must return one text for each
    // word. The pangram test takes the stored word, not its shown spelling.
    auto marked = [&](const std::string& word) {
        const std::string& text = texts[next++];
        return AnswerJudge::isPangram(word, board) ? text + pangramMark : text;
    };
    std::string text = "\n" + note;
    for (auto& [length, group] : groups) {
        text += "\n" + std::to_string(length) + " " + lletres + ":";
        for (const std::string& word : group.found) text += " " + marked(word);
        for (const std::string& word : group.missed) text += " (" + marked(word) + ")";
    }
    return text;
}
