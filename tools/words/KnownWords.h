#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/words/WordListFilter.h"
#include "tools/words/HunspellLexicon.h"
#include "tools/words/ProperNames.h"

// The dictionary words of one language that a player knows, each with how
// common it is. A word is known when it is among the language's most
// common words, or it is the base form (hunspell stem) of two of them
// (not in Italian, Spanish and French, whose stems reach rare words:
// Italian "rena", French "coter"); a
// Catalan word with L·L is known when both halves the frequency list split
// it into are there. Proper names (unless the spelling is also an everyday
// word) and excluded words are left out.
class KnownWords {
public:
    struct Word {
        // Lower is more common: the rank in the frequency list, larger for
        // a base form found through one of its inflections.
        double rank = 0;
        // Hunspell gives the word as its own stem.
        bool base = false;
    };

    struct Sources {
        const std::unordered_set<std::string>& dictionary;  // normalized words
        const std::vector<std::string>& ranked;             // most common first
        const HunspellLexicon& lexicon;
        const std::unordered_set<std::string>& excluded;    // normalized
        // Proper names in normalized form, whatever the language.
        const std::unordered_set<std::string>& names;
        // Every person's name of the names list, normalized, and the English
        // hunspell: a word they share with the language lends it no
        // frequency (Italian "simone", French "real", Catalan "game"), so it
        // is known only among the most common words (kLentRank). English
        // subtitles keep the capitals of names, so English needs neither.
        const std::unordered_set<std::string>* people = nullptr;
        const HunspellLexicon* english = nullptr;
    };

    static constexpr double kLentRank = 1000;

    KnownWords(const std::string& lang, const Sources& sources);

    const std::unordered_map<std::string, Word>& words() const { return words_; }

    // Rank of a base form reached through an inflection of the given rank.
    static double baseFormRank(double inflectionRank) { return 2 * inflectionRank + 1000; }

private:
    void addRanked(const std::string& entry, double rank);
    void addBaseForms();
    void addDottedL(const std::unordered_map<std::string, std::pair<double, std::string>>& pieces);
    void offer(const std::string& spelling, double rank, bool base);
    bool isName(const std::string& spelling) const;
    bool isEverydayWord(const std::string& spelling) const;
    bool isExcluded(const std::string& spelling, const std::vector<std::string>& stems) const;
    bool isLentFrequency(const std::string& entry, const std::vector<std::string>& stems) const;

    std::string lang_;
    Sources sources_;
    WordListFilter filter_;
    ProperNames names_;
    std::unordered_map<std::string, Word> words_;
    // Base forms met through inflections: the ranks of those inflections.
    std::unordered_map<std::string, std::vector<double>> baseForms_;
    // The ranked list's spellings in lower case.
    std::unordered_set<std::string> rankedSpellings_;
};
