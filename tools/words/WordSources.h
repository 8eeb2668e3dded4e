#pragma once

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "tools/words/HunspellLexicon.h"

// Where the content tools find the data they judge words by, and how they
// read it: the ranked lists of common words, the proper names, the hunspell
// dictionaries and the words no level asks for. The defaults are the
// project's pinned npm packages, its own lists and Debian's dictionaries.
class WordSources {
public:
    struct Paths {
        std::filesystem::path frequency = SEPTET_WORDS_FREQUENCY;
        std::filesystem::path subtitlesEn = SEPTET_WORDS_SUBTITLES_EN;
        std::filesystem::path peopleNames = SEPTET_WORDS_PEOPLE_NAMES;
        std::filesystem::path hunspell = SEPTET_WORDS_HUNSPELL;
        // naughty-words: one JSON array per language.
        std::filesystem::path offensive = SEPTET_WORDS_OFFENSIVE;
        // Our reviewed lists: LANG.excluded.txt and LANG.allowed.txt.
        std::filesystem::path reviewed = SEPTET_WORDS_REVIEWED;
        // Names, foreign and rare words that are dictionary entries: LANG.txt,
        // and the tiers LANG.TIER.txt.
        std::filesystem::path levelsExcluded = SEPTET_WORDS_LEVELS_EXCLUDED;
    };

    // As many words as the languages' frequency lists hold.
    static constexpr std::size_t kRankedWords = 10000;

    explicit WordSources(Paths paths) : paths_(std::move(paths)) {}

    // The language's common words, most common first. English comes from
    // film subtitles like the others' lists and keeps the capitals of names.
    std::vector<std::string> ranked(const std::string& lang) const;

    // Names of people that films use as names, normalized: English
    // subtitles keep each word's most frequent capitals, so a person's name
    // written capitalized there is a name (Peter, Bill, Maria).
    std::unordered_set<std::string> names() const;
    // Every name of the persons' names list, normalized.
    std::unordered_set<std::string> people() const;

    // The normalized words no level of the language asks for: the offensive
    // words of the public lists (the language's and English, which subtitles
    // mix in) less our allow list, our own vulgar words and slurs with their
    // forms, and the names and foreign words of the level exclusions.
    std::unordered_set<std::string> excluded(const std::string& lang) const;

    HunspellLexicon lexicon(const std::string& lang) const;

    // The language's level exclusions: LANG.txt and its tiers
    // LANG.TIER.txt (archaic, interjections, crude...), in name order.
    std::vector<std::filesystem::path> levelExclusionFiles(const std::string& lang) const;

    // Non-empty lines that are no `#` comment, trimmed.
    static std::vector<std::string> readListFile(const std::filesystem::path& file);

    const Paths& paths() const { return paths_; }

private:
    Paths paths_;
};
