/*
 * Judges a spelling by asking the hunspell dictionary about its lower-case and capitalized forms.
 * German takes a separate path, because a capital there proves nothing: the affix flags of the
 * word and its stems decide instead. The name tests and the everyday-word test share these flag
 * checks, and all of them only read the lexicon.
 */
#include "tools/words/ProperNames.h"

#include <algorithm>

#include "engine/text/Utf8.h"
#include "game/BDD/WordText.h"
#include "library/Scripts/Idiomes/TextCase.h"

namespace {

// A first character without case equals its own lower form, so it does not count as a capital.
bool startsWithCapital(const std::string& word) {
    const std::u32string points = engine::Utf8::toCodePoints(word);
    return !points.empty() && TextCase::lowerOf(points[0]) != points[0];
}

std::string capitalized(const std::string& word) {
    std::u32string points = engine::Utf8::toCodePoints(word);
    if (!points.empty()) points[0] = TextCase::upperOf(points[0]);
    return engine::Utf8::fromCodePoints(points);
}

}  // namespace

bool ProperNames::isName(const std::string& spelling) const {
    if (lang_ == "de") {
        if (!startsWithCapital(spelling)) return false;
        if (lexicon_.spells(WordText::toLower(spelling))) return false;
        return !isGermanNoun(spelling);
    }
    // Case is levelled first, so "Barcelona" and "barcelona" get the same answer. A spelling
    // hunspell rejects in both forms is no name.
    const std::string lower = WordText::toLower(spelling);
    return !lexicon_.spells(lower) && lexicon_.spells(capitalized(lower));
}

bool ProperNames::isListedName(const std::string& spelling, const std::unordered_set<std::string>& people) const {
    if (lang_ == "de") {
        if (!startsWithCapital(spelling)) return false;
        if (!people.contains(WordText::clearText(spelling))) return false;
        return !hasInflectionFlags(spelling) && !lexicon_.spells(WordText::toLower(spelling));
    }
    // Outside German `people` is not consulted; the dictionary's entries alone decide.
    if (startsWithCapital(spelling)) return false;
    return lexicon_.hasEntry(capitalized(spelling)) && !lexicon_.hasEntry(spelling) && !lexicon_.spells(spelling);
}

bool ProperNames::isEverydayWord(const std::string& spelling) const {
    if (lexicon_.spells(WordText::toLower(spelling))) return true;
    return lang_ == "de" && startsWithCapital(spelling) && isGermanNoun(spelling);
}

bool ProperNames::hasInflectionFlags(const std::string& spelling) const {
    std::vector<std::string> forms = lexicon_.stems(spelling);
    // The spelling itself is tried too, since the stems may be empty or leave it out.
    forms.push_back(spelling);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        return lexicon_.flagsOf(form).find_first_of("mijEPNT") != std::string::npos;
    });
}

// The flags of a noun's plural or genitive -es and of a compound's first
// part, which names and places lack.
bool ProperNames::isGermanNoun(const std::string& spelling) const {
    std::vector<std::string> forms = lexicon_.stems(spelling);
    forms.push_back(spelling);
    return std::any_of(forms.begin(), forms.end(), [&](const std::string& form) {
        const std::string flags = lexicon_.flagsOf(form);
        // Both flags must be on the same form: "mN" makes a noun, while "m" alone does not, though
        // it satisfies hasInflectionFlags. flagsOf joins the entries of one spelling, so the two
        // may come from different entries.
        return flags.find('m') != std::string::npos && flags.find_first_of("EPNT") != std::string::npos;
    });
}
