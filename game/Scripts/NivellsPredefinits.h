#pragma once

#include <string>
#include <string_view>
#include <vector>

// The predefined levels of the current language, read from its level
// resource (ReadFromResources), the canonical letter key of a board, the
// pangram test and the words of a level still to be found.
//
// A level number outside the resource or a malformed line is no level:
// hasNivell answers false and the queries give empty results.
class NivellsPredefinits {
public:
    // A pangram ("tutti"): exactly seven distinct characters, compared as
    // UTF-16 code units, case-sensitive.
    static bool isTutti(std::string_view word);

    static int getNNivells();
    static bool hasNivell(int nivell);
    // The board letters, the required one first, as the resource gives them.
    static std::vector<std::string> getLletresNivell(int nivell);
    // The words that complete the level, in resource order.
    static std::vector<std::string> getParaulesNivell(int nivell);
    // The number of words that completes the level; 0 for no level.
    static int getMaxCombinacions(int nivell);

    // The canonical letter key: element 0 whole, then the characters of the
    // other letters sorted by UTF-16 code unit. "" (and an error logged) for
    // an empty board.
    static std::string getLLetresOrdre(const std::vector<std::string>& lletres);
    // The same for a board written as one string, its first character the
    // required letter.
    static std::string getLLetresOrdre(std::string_view lletres);

    // The words of the level being played (the stored mode and level, or the
    // current random level) that the player has not found yet, in level
    // order; each found word removes one equal entry.
    static std::vector<std::string> getParaulesNoPosades();
};
