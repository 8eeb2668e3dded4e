/*
 * Turns a board's stored comma-separated answers into words and sorts them against its list. Both
 * the split and the search for missing words start from storedWords and compare clearText forms
 * through sets, while the words returned keep their own spelling. Nothing is kept between calls.
 */
#include "game/Scripts/FoundWords.h"

#include <set>

#include "game/BDD/WordText.h"
#include "game/Scripts/Dovuv/AnswerJudge.h"
#include "library/Scripts/ReadFromResources.h"

std::vector<std::string> FoundWords::storedWords(std::string_view stored) {
    std::vector<std::string> words;
    if (stored.empty()) return words;
    for (const std::string& element : ReadFromResources::split(std::string(stored), ',')) {
        // Cutting "W1, W2" at the comma leaves " W2", so the blank has to go.
        std::string word = WordText::trim(element);
        if (!word.empty()) words.push_back(std::move(word));
    }
    return words;
}

FoundWords FoundWords::split(std::string_view stored, const std::vector<std::string>& list,
                             const std::vector<std::string>& board, int upTo) {
    FoundWords out;
    const std::vector<std::string> words = storedWords(stored);
    // A level with no word found (most of the level list) needs no forms.
    if (words.empty()) return out;
    std::set<std::string> listForms;
    for (const std::string& word : list) listForms.insert(WordText::clearText(word));
    std::set<std::string> seen;
    int read = 0;
    for (const std::string& word : words) {
        // The limit counts stored words before duplicates are dropped: with upTo 2, "A, A, B"
        // gives just A.
        if (upTo >= 0 && read++ >= upTo) break;
        const std::string form = WordText::clearText(word);
        if (!seen.insert(form).second) continue;
        if (listForms.count(form)) {
            out.listed.push_back(word);
            out.listPoints += AnswerJudge::getScore(word, board);
        } else {
            out.bonus.push_back(word);
        }
    }
    return out;
}

std::vector<std::string> FoundWords::left(std::string_view stored, const std::vector<std::string>& list) {
    std::set<std::string> found;
    for (const std::string& word : storedWords(stored)) found.insert(WordText::clearText(word));
    std::vector<std::string> out;
    // Walking the list, not the found set, keeps list order and ignores bonus words.
    for (const std::string& word : list)
        if (!found.count(WordText::clearText(word))) out.push_back(word);
    return out;
}
