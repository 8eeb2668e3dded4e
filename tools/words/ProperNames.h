#pragma once

#include <string>
#include <unordered_set>

#include "tools/words/HunspellLexicon.h"

// Tells proper names from words of one language with its hunspell
// dictionary. Outside German a name is a spelling hunspell takes only
// capitalized. In German, where every noun is capitalized, a capitalized
// word counts as a common noun when its entry carries a noun's plural or
// genitive flags; names and places carry at most the genitive -s.
class ProperNames {
public:
    ProperNames(std::string lang, const HunspellLexicon& lexicon) : lang_(std::move(lang)), lexicon_(lexicon) {}

    // For choosing level words: any spelling hunspell sees as a name.
    bool isName(const std::string& spelling) const;

    // For the dictionary, which keeps a word unless it is surely a name: a
    // lower-case entry of a word list whose capitalized form is a base form
    // of hunspell and whose lower-case form hunspell rejects (Spanish
    // "barcelona"), or a German capitalized entry that `people` (normalized
    // names of persons) holds and whose hunspell entry has no inflection or
    // compound flag at all (Boden, Hecht and Papa stay).
    bool isListedName(const std::string& spelling, const std::unordered_set<std::string>& people) const;

    // A spelling that is also a word of the language, whatever names share
    // it: Spanish "sol", Italian "vita", German "Herr".
    bool isEverydayWord(const std::string& spelling) const;

    bool isGermanNoun(const std::string& spelling) const;
    // Any flag of a German noun's inflection or of a compound's part.
    bool hasInflectionFlags(const std::string& spelling) const;

private:
    std::string lang_;
    const HunspellLexicon& lexicon_;
};
