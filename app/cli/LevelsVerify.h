#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/Scripts/Dovuv/AnswerJudge.h"

// Checks the predefined levels of the game languages as the game reads
// them: the level resource through ReadFromResources and
// NivellsPredefinits, each word through the answer judge on its board and
// the dictionary of the language.
class LevelsVerify {
public:
    struct Rules {
        int minLevels = 100;
        std::size_t minWords = 20;
        std::size_t maxWords = 50;
        // Catalan levels whose board holds L·L or NY.
        int minCatalanDoubleUnitLevels = 3;
        // When set, every word must be known to it (the dictionary's words
        // that levels may ask for).
        AnswerJudge::Dictionary known;
        // Words no board may ask for, normalized, each with the list that
        // names it (en.archaic.txt).
        std::unordered_map<std::string, std::string> excluded;
    };

    // How many boards of one kind were checked, and how many of them ask
    // for a word of the exclusion lists.
    struct Share {
        int boards = 0;
        int excluding = 0;
    };

    // Every fault of the levels of lang, which must be the current
    // language; none when they pass. `offensive` holds normalized words.
    static std::vector<std::string> checkLanguage(const std::string& lang, const AnswerJudge::Dictionary& existParaula,
                                                  const std::unordered_set<std::string>& offensive, const Rules& rules);
    // The faults of one level's board and words.
    static std::vector<std::string> checkLevel(const std::string& lang, const std::vector<std::string>& letters,
                                               const std::vector<std::string>& words,
                                               const AnswerJudge::Dictionary& existParaula,
                                               const std::unordered_set<std::string>& offensive, const Rules& rules);
    // The faults of the resource text itself that the reader forgives:
    // anything but UTF-8 lines each ended by one line feed.
    static std::vector<std::string> checkText(std::string_view text);

    // The first word of a board's list that the exclusion lists name, as
    // "WORD is on the exclusion list LIST"; "" when none is.
    static std::string excludedWord(const std::vector<std::string>& words, const Rules& rules);

    // The level exclusions of a language, normalized, from a folder of
    // LANG.txt and LANG.TIER.txt lists (one word a line, # comments).
    static std::unordered_map<std::string, std::string> readExcluded(const std::filesystem::path& folder,
                                                                     const std::string& lang);

    // Whether the word is a sequence of the board's letter units.
    static bool typedOnBoard(std::string_view word, const std::vector<std::string>& letters);

    // The excluded words of a language, normalized, from the folder of the
    // reviewed lists (LANG.excluded.txt, one word a line, # comments); none
    // when the folder has no list for the language.
    static std::unordered_set<std::string> readOffensive(const std::filesystem::path& folder, const std::string& lang);
};

// `septet levels verify [--lang L]... [--offensive DIR] [--excluded DIR]
// [--daily N] [--random N] [--data-dir D]`: checks every language (or those
// named) and prints one line per language, "ca ok 100 levels" or its first
// fault, then the share of its predefined, daily and random boards that ask
// for an excluded word; every fault also goes to err.
// Returns 0 when all pass, 1 when any fails, 2 for bad arguments.
int runLevelsVerify(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
