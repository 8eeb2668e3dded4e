#pragma once

#include <string>
#include <string_view>
#include <vector>

// Forms a language derives from its adjectives so regularly that word lists
// often leave them out: the Catalan adverbs in -ment (bàsica → bàsicament)
// and superlatives in -íssim (molt → moltíssim, ràpid → rapidíssim). They
// are only candidates: the dictionary builder keeps those hunspell spells.
class DerivedForms {
public:
    static bool hasRules(std::string_view lang) { return lang == "ca"; }
    // Candidates from the entries of a word list (as spelled there).
    static std::vector<std::string> candidates(std::string_view lang, const std::vector<std::string>& entries);
};
