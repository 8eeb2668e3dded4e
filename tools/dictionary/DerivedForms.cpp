#include "tools/dictionary/DerivedForms.h"

#include <unordered_set>

#include "engine/text/Utf8.h"

namespace {

// The stem with its stressed vowel plain: the stress moves to the suffix
// (ràpid → rapid-íssim).
std::string withoutAccents(std::string_view word) {
    std::u32string points = engine::Utf8::toCodePoints(word);
    for (char32_t& c : points) {
        switch (c) {
            case U'à': c = U'a'; break;
            case U'è': case U'é': c = U'e'; break;
            case U'í': c = U'i'; break;
            case U'ò': case U'ó': c = U'o'; break;
            case U'ú': c = U'u'; break;
            default: break;
        }
    }
    return engine::Utf8::fromCodePoints(points);
}

// The stem a Catalan superlative grows from: c and g keep their sound
// before í (bonic → boniqu-, llarg → llargu-), a final e or o goes
// (ample → ampl-).
std::string superlativeStem(const std::string& masculine) {
    std::string stem = withoutAccents(masculine);
    if (stem.ends_with("c")) return stem.substr(0, stem.size() - 1) + "qu";
    if (stem.ends_with("g")) return stem + "u";
    if (stem.ends_with("e") || stem.ends_with("o")) return stem.substr(0, stem.size() - 1);
    return stem;
}

}  // namespace

std::vector<std::string> DerivedForms::candidates(std::string_view lang, const std::vector<std::string>& entries) {
    std::vector<std::string> out;
    if (!hasRules(lang)) return out;
    const std::unordered_set<std::string> listed(entries.begin(), entries.end());
    for (const std::string& word : entries) {
        // A feminine form whose masculine is listed too: an adjective, or a
        // noun whose candidates hunspell will refuse.
        if (!word.ends_with("a") || word.size() < 4) continue;
        const std::string masculine = word.substr(0, word.size() - 1);
        if (!listed.contains(masculine)) continue;
        out.push_back(word + "ment");
        const std::string stem = superlativeStem(masculine);
        for (const char* ending : {"íssim", "íssima", "íssims", "íssimes"}) out.push_back(stem + ending);
    }
    return out;
}
