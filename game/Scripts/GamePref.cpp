/*
 * Reads and writes the player's progress through engine::prefs(), under keys that the helpers
 * below build from a prefix, the current language and a level's identity. The overloads taking a
 * number first check that the predefined level exists and then turn it into such a key; those
 * taking a string use the random identifier as it is. Making a random level current goes through
 * saveRandomNivell, which also prunes old word lists. The first read of the random level may
 * therefore write to the store.
 */
#include "game/Scripts/GamePref.h"

#include <algorithm>
#include <array>
#include <limits>
#include <string_view>

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "game/Scripts/StartingRandomLevels.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/ReadFromResources.h"

namespace {

constexpr std::string_view kGameMode = "gameMode";
constexpr std::string_view kNivell = "nivell";

// Asked anew for every key, so a change of language switches to that language's progress at once
// and leaves the other's stored.
std::string lang() { return Idioma::getIdioma(); }

// Scores are 32-bit integers: a sum beyond the range stops at its limit
// instead of wrapping round to the other sign, as the coins do.
int saturated(long long value) {
    constexpr long long lowest = std::numeric_limits<int>::min();
    constexpr long long highest = std::numeric_limits<int>::max();
    return static_cast<int>(std::clamp(value, lowest, highest));
}

// The sum is made in long long before it is clamped, because adding two ints could overflow first:
// 2147483647 plus 5 stays 2147483647.
void addToScore(const std::string& key, int points) {
    engine::prefs().setInt(key, saturated(static_cast<long long>(engine::prefs().getInt(key, 0)) + points));
}

}  // namespace

// Takes the letter key of a predefined level or the identifier of a random one; in "ca" the key
// "K" gives "wordsPlayer_ca_K".
std::string GamePref::wordsPlayerKey(const std::string& key) { return "wordsPlayer_" + lang() + "_" + key; }

std::string GamePref::scoreKey(const std::string& nivell) { return "score_" + lang() + "_" + nivell; }

std::string GamePref::randomNivellKey() { return "randomNivell_" + lang(); }

std::string GamePref::wordsNivellKey(const std::string& nivell) { return "wordsNivell_" + lang() + "_" + nivell; }

// The mode is stored as its number and cast back on reading, so renumbering GameMode would change
// the meaning of preferences already saved. Neither this key nor the level number carries a
// language.
void GamePref::saveGameMode(GameMode gameMode) { engine::prefs().setInt(kGameMode, static_cast<int>(gameMode)); }

GameMode GamePref::getGameMode() {
    return static_cast<GameMode>(engine::prefs().getInt(kGameMode, static_cast<int>(GameMode::Predefinit)));
}

void GamePref::saveNivell(int nivell) { engine::prefs().setInt(kNivell, nivell); }

int GamePref::getNivell() { return engine::prefs().getInt(kNivell, 0); }

// An empty result is the sign of "no level" that the callers test before they build a preference
// key, so nothing is stored under a bare prefix.
std::string GamePref::boardKey(int nivell) {
    const std::vector<std::string> lletres = NivellsPredefinits::getLletresNivell(nivell);
    return lletres.empty() ? std::string() : NivellsPredefinits::getLLetresOrdre(lletres);
}

// Does not look for the word in the list: one appended twice is listed and counted twice, so
// callers pass only new words. The word must hold no comma, since countWords relies on commas.
std::string GamePref::appendWord(const std::string& key, const std::string& word) {
    std::string list = engine::prefs().getString(key, "");
    if (!list.empty()) list += ", ";
    list += word;
    engine::prefs().setString(key, list);
    Logs::info(list);
    return list;
}

std::string GamePref::saveNewPlayerWord(const std::string& word, int nivell) {
    const std::string key = boardKey(nivell);
    return key.empty() ? std::string() : appendWord(wordsPlayerKey(key), word);
}

std::string GamePref::saveNewPlayerWord(const std::string& word, const std::string& nivell) {
    if (nivell.empty()) {
        Logs::error("No random level to store the word " + word + " for");
        return "";
    }
    return appendWord(wordsPlayerKey(nivell), word);
}

std::string GamePref::getPlayerWords(int nivell) {
    const std::string key = boardKey(nivell);
    return key.empty() ? std::string() : getPlayerWords(key);
}

std::string GamePref::getPlayerWords(const std::string& nivell) {
    if (nivell.empty()) return "";
    // Read every frame by the board's rank bar: no log line here.
    return engine::prefs().getString(wordsPlayerKey(nivell), "");
}

// Counts separators instead of splitting: "W1, W2" has one comma and gives 2. The empty list needs
// its own case, as zero commas plus one would give 1.
int GamePref::countWords(const std::string& list) {
    return list.empty() ? 0 : static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

int GamePref::getNWordsTrobades(int nivell) { return countWords(getPlayerWords(nivell)); }

int GamePref::getNWordsTrobades(const std::string& nivell) { return countWords(getPlayerWords(nivell)); }

void GamePref::addScore(int addScore, int nivell) {
    // Without this check a score could be stored under a number that getScore refuses to read.
    if (!NivellsPredefinits::hasNivell(nivell)) {
        Logs::error("No level " + std::to_string(nivell) + " to add " + std::to_string(addScore) + " points to");
        return;
    }
    addToScore(scoreKey(std::to_string(nivell)), addScore);
}

void GamePref::addScore(int addScore, const std::string& nivell) {
    if (nivell.empty()) {
        Logs::error("No random level to add " + std::to_string(addScore) + " points to");
        return;
    }
    addToScore(scoreKey(nivell), addScore);
}

int GamePref::getScore(int nivell) {
    if (!NivellsPredefinits::hasNivell(nivell)) return 0;
    return engine::prefs().getInt(scoreKey(std::to_string(nivell)), 0);
}

int GamePref::getScore(const std::string& nivell) {
    return nivell.empty() ? 0 : engine::prefs().getInt(scoreKey(nivell), 0);
}

int GamePref::getTotalScore() {
    long long total = 0;
    // Clamped after each level, so the running total stays within int and the final cast loses
    // nothing.
    for (int n = 0; n < NivellsPredefinits::getNNivells(); ++n) total = saturated(total + getScore(n));
    return static_cast<int>(total);
}

std::string GamePref::getRandomNivell() {
    // Tests for the key, not for an empty value. In a language without a starting level the key
    // stays absent, so each call tries again and returns "".
    if (!engine::prefs().hasKey(randomNivellKey())) setPredefinitsRandomNivells();
    return engine::prefs().getString(randomNivellKey(), "");
}

// A list is kept while its level is current or has progress; the others
// go (those an older version left too), so that drawing level after level
// does not fill the store.
void GamePref::dropListsWithoutProgress(const std::string& current) {
    // An empty level name leaves just the prefix, such as "wordsNivell_ca_", so the lists of other
    // languages are not touched; what follows the prefix in a key is the level's identifier.
    const std::string prefix = wordsNivellKey("");
    for (const std::string& key : engine::prefs().keysStartingWith(prefix)) {
        const std::string nivell = key.substr(prefix.size());
        // Progress means that a found-words or score key exists, whatever its value: a stored
        // score of 0 also keeps the list.
        if (nivell == current || engine::prefs().hasKey(wordsPlayerKey(nivell)) || engine::prefs().hasKey(scoreKey(nivell)))
            continue;
        engine::prefs().deleteKey(key);
    }
}

void GamePref::saveRandomNivell(const std::string& nivell, const std::string& words) {
    // One write: a level never stands without its list.
    engine::PreferenceGroup group(engine::prefs());
    engine::prefs().setString(randomNivellKey(), nivell);
    engine::prefs().setString(wordsNivellKey(nivell), words);
    // The new level is passed as current because it usually has no progress yet; otherwise the
    // list written just above would be deleted.
    dropListsWithoutProgress(nivell);
}

// With the key gone, the next getRandomNivell stores the language's starting level again, if it
// has one.
void GamePref::deleteRandomNivell() { engine::prefs().deleteKey(randomNivellKey()); }

void GamePref::setPredefinitsRandomNivells() {
    engine::log().write(engine::LogLevel::Error, "Agafo el predeefinit!!");
    const std::string current = lang();
    for (const StartingRandomLevels::StartingLevel& level : StartingRandomLevels::levels) {
        if (level.lang != current) continue;
        // The list holds the known words of the board, as a drawn level's
        // does; the starting level's other words are accepted as bonus words.
        std::string words;
        // Caught inside the loop so that a failing dictionary leaves words empty and the level is
        // still saved, with its built-in list.
        try {
            words = QuerysBDD::knownWordsOfBoard(WordText::characters(std::string(level.id)), current);
        } catch (const SqliteException& e) {
            Logs::error(std::string("The starting random level keeps its own words: the dictionary failed: ") + e.what());
        }
        // The built-in list also serves when the query succeeds but knows no word of the board, so
        // the level still gets a list.
        saveRandomNivell(std::string(level.id), words.empty() ? std::string(level.words) : words);
    }
}

std::string GamePref::generarUnNouNivellRandom() {
    std::string id;
    std::string words;
    // Both queries run before anything is stored, so a failure in either one leaves the current
    // random level untouched.
    try {
        id = QuerysBDD::getLletresTuttiRandom();
        if (!id.empty()) words = QuerysBDD::getParaulesNivellRandom(WordText::characters(id));
    } catch (const SqliteException& e) {
        Logs::error(std::string("No random level: the dictionary failed: ") + e.what());
        return "";
    }
    // One test covers both ways to end without a level; the message checks the identifier first,
    // since words are not even queried when it is empty.
    if (id.empty() || words.empty()) {
        Logs::error(id.empty() ? "No random level: the dictionary has no pangram"
                               : "No random level: the board " + id + " forms no word");
        return "";
    }
    saveRandomNivell(id, words);
    return id;
}

std::vector<std::string> GamePref::getAllNivellRandomWords(const std::string& nivell) {
    return ReadFromResources::split(engine::prefs().getString(wordsNivellKey(nivell), ""), ',');
}

int GamePref::getNWordsRandom(const std::string& nivell) { return static_cast<int>(getAllNivellRandomWords(nivell).size()); }
