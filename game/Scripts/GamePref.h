#pragma once

#include <string>
#include <vector>

#include "game/Scripts/GameMode.h"

// The player's progress, kept in the preference store per game language:
// the mode and predefined level opened last, the found words and the score
// of every level, and the current random level with its word list.
//
// Found words of a predefined level are keyed by its canonical letter key,
// its score by its number; a random level keys both by its identifier. A
// predefined level that does not exist in the current language (a number
// outside its resource, a malformed line) and the empty random identifier
// are no level: reads give ""/0 and writes store nothing.
class GamePref {
public:
    static void saveGameMode(GameMode gameMode);
    static GameMode getGameMode();
    static void saveNivell(int nivell);
    static int getNivell();

    // Appends the word to the found words ("W1, W2") and returns the new list.
    static std::string saveNewPlayerWord(const std::string& word, int nivell);
    static std::string saveNewPlayerWord(const std::string& word, const std::string& nivell);
    static std::string getPlayerWords(int nivell);
    static std::string getPlayerWords(const std::string& nivell);
    static int getNWordsTrobades(int nivell);
    static int getNWordsTrobades(const std::string& nivell);
    static void addScore(int addScore, int nivell);
    static void addScore(int addScore, const std::string& nivell);
    static int getScore(int nivell);
    static int getScore(const std::string& nivell);
    // The scores of the current language's predefined levels, summed.
    static int getTotalScore();

    // The current random level's identifier; the starting level of the
    // language is stored first when none is; "" when there is still none.
    static std::string getRandomNivell();
    // Makes the level current with its word list, in one write; the lists
    // of the language's other random levels go unless they have progress.
    static void saveRandomNivell(const std::string& nivell, const std::string& words);
    // Forgets which level is current; its words, found words and score stay.
    static void deleteRandomNivell();
    // Draws a new random level from the dictionary and makes it current.
    // Returns its identifier, or "" when no level could be made (no pangram,
    // a board without words, a dictionary that cannot be used): the current
    // random level then stays as it was.
    static std::string generarUnNouNivellRandom();
    // The level's word list split at every "," (empty elements kept).
    static std::vector<std::string> getAllNivellRandomWords(const std::string& nivell);
    // The level's target: the number of elements of its word list.
    static int getNWordsRandom(const std::string& nivell);
    // Stores the starting random level of ca, en, es and fr.
    static void setPredefinitsRandomNivells();

    // Key names, for the current language.
    static std::string wordsPlayerKey(const std::string& key);
    static std::string scoreKey(const std::string& nivell);
    static std::string randomNivellKey();
    static std::string wordsNivellKey(const std::string& nivell);

private:
    // The canonical letter key of a predefined level; "" for no level.
    static std::string boardKey(int nivell);
    static void dropListsWithoutProgress(const std::string& current);
    static std::string appendWord(const std::string& key, const std::string& word);
    static int countWords(const std::string& list);
};
