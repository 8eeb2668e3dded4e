#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/dictionary/DictionaryWriter.h"
#include "tools/words/HunspellLexicon.h"
#include "tools/words/ProperNames.h"
#include "tools/words/WordListFilter.h"

// Gathers the words of one language's dictionary and decides which of them
// random levels may ask for.
//
// Every source adds the entries a player can type on a board (WordListFilter).
// Word lists of base and full forms are checked against hunspell for proper
// names written in lower case; the forms expanded from hunspell's affixes
// lose their chains of clitics (CliticPruner). Words without a vowel are
// abbreviations (dvd, sms) unless a reviewed list says otherwise, and a
// reviewed list of names and abbreviations goes too. Offensive words stay:
// what a player types is judged by the dictionary alone; they are only
// never known, so no random level asks for them.
class DictionaryBuilder {
public:
    struct Counts {
        std::size_t names = 0;
        std::size_t abbreviations = 0;
        std::size_t notWords = 0;
        std::size_t chains = 0;
        std::size_t added = 0;
        std::size_t common = 0;
        std::size_t derived = 0;
        std::size_t diminutives = 0;
    };

    DictionaryBuilder(std::string lang, const HunspellLexicon& lexicon, std::unordered_set<std::string> people);

    // A word list (one entry a line). The first list given is the
    // language's own variant (American English, European Portuguese).
    void addWordList(const std::filesystem::path& file);
    // Another variant's hunspell (British English): an entry that it spells
    // in lower case is no name ("grey", which American hunspell knows only
    // as Grey).
    void setVariantLexicon(const HunspellLexicon* variant);
    // The words one variant spells and another does not, which no level
    // asks for so that a board never requires both THEATER and THEATRE:
    // in English the words only the later lists hold and those the variant
    // lexicon spells and the language's does not (theatre, licence: the
    // American word list has them too), in Portuguese the words the two
    // lists do not share. They stay
    // accepted.
    std::unordered_set<std::string> variantOnly() const;
    // The full forms hunspell's affixes give (one a line; capitalized
    // entries are names and are left out).
    void addExpandedForms(const std::filesystem::path& file);
    // The language's common words (the frequency list) that hunspell spells
    // as they are written there: everyday words a word list may lack. Words
    // `english` spells are left out, since subtitles mix English in and
    // some dictionaries take English loanwords (Dutch "world").
    void addCommonWordsHunspellKnows(const std::vector<std::string>& ranked, const HunspellLexicon* english);
    // The regular derived forms of the word lists' entries (DerivedForms)
    // that hunspell spells.
    void addDerivedForms();
    // The regular diminutives (Diminutives) of the frequency list's base
    // forms that hunspell spells: accepted when typed, never asked for.
    void addDiminutives(const std::vector<std::string>& ranked);
    const std::unordered_set<std::string>& diminutives() const { return diminutives_; }
    // Reviewed words the lists miss, and words with no vowel that are words
    // after all (hmm, psst): always kept.
    void addReviewedWords(const std::vector<std::string>& entries);
    // Reviewed names and abbreviations the lists hold.
    void removeNotWords(const std::vector<std::string>& notWords);
    // Prunes clitic chains of the expanded forms; common: normalized.
    void pruneClitics(const std::unordered_set<std::string>& common);

    const std::unordered_set<std::string>& words() const { return words_; }
    const Counts& counts() const { return counts_; }

    // The rows of the dictionary in byte order: masks, the known words and,
    // among them, the pangrams random levels draw, and each word's spelled
    // form (spelledForm).
    std::vector<DictionaryWriter::Row> rows(const std::unordered_set<std::string>& known,
                                            const std::vector<std::string>& ranked = {}) const;

    // How a normalized word is written, in lower case: of the spellings the
    // sources gave for it (pêche, péché and pèche are all PECHE), the one
    // the frequency list ranks first, else one hunspell spells with the
    // most accents (âge, not the rare age), else the first met. "" when that
    // is just the normalized form turned back.
    std::string spelledForm(const std::string& word,
                            const std::unordered_map<std::string, std::size_t>& rankOf) const;

    static bool hasVowel(const std::string& normalized);

private:
    bool add(const std::string& entry, const std::string& word, bool checkNames);
    void noteSpelling(const std::string& entry, const std::string& word);

    std::string lang_;
    WordListFilter filter_;
    ProperNames names_;
    std::unordered_set<std::string> people_;
    std::unordered_set<std::string> words_;
    // Forms only the affix expansion gives: the ones clitic pruning may drop.
    std::unordered_set<std::string> expandedOnly_;
    std::unordered_set<std::string> reviewed_;
    std::unordered_set<std::string> diminutives_;
    // For each word of the word lists, a bit per list that holds it.
    std::unordered_map<std::string, unsigned> lists_;
    unsigned listCount_ = 0;
    std::optional<ProperNames> variantNames_;
    const HunspellLexicon* variantLexicon_ = nullptr;
    // Every spelling met for a word, as written, in the order met.
    std::unordered_map<std::string, std::vector<std::string>> spellings_;
    // The word lists' entries as spelled, for the languages with derived
    // forms.
    std::vector<std::string> entries_;
    const HunspellLexicon& lexicon_;
    Counts counts_;
};
