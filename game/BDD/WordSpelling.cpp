/*
 * Turns stored words into the text shown for them, asking the dictionary for all spellings in one
 * call and falling back on the typed form for each word without one. The single-word overload and
 * the function made by of() both end in the list overload.
 */
#include "game/BDD/WordSpelling.h"

#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/LettersGame.h"

std::string WordSpelling::shown(std::string_view word, std::string_view lang) {
    return shown(std::vector<std::string>{std::string(word)}, lang).front();
}

WordSpelling::Shown WordSpelling::of(std::string lang) {
    // The function owns its copy of the language, so it can outlive the caller's string.
    return [lang = std::move(lang)](const std::vector<std::string>& words) { return shown(words, lang); };
}

std::vector<std::string> WordSpelling::shown(const std::vector<std::string>& words, std::string_view lang) {
    if (words.empty()) return {};
    std::vector<std::string> spellings;
    try {
        spellings = QuerysBDD::getSpellings(words, lang);
    } catch (const SqliteException&) {
        // Logged by the query; the words still show, as typed.
        spellings.assign(words.size(), "");
    }
    std::vector<std::string> out;
    out.reserve(words.size());
    for (std::size_t i = 0; i < words.size(); ++i) {
        out.push_back(spellings[i].empty() ? WordText::reclearText(WordText::clearText(words[i]))
                                           : WordText::toUpper(spellings[i]));
    }
    return out;
}

std::string WordSpelling::typed(std::string_view word, std::string_view lang) {
    // spellAsTyped must come first: clearText would code Ñ as *, and reclearText would bring the Ñ
    // back for a board that has none.
    return WordText::reclearText(WordText::clearText(WordText::spellAsTyped(word, LettersGame::alphabetOf(lang))));
}
