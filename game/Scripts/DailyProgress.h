#pragma once

#include <string>

#include "game/Scripts/DailyStreak.h"

// The player's daily puzzles in the preference store, per language (the
// current one) and date: the found words and score of each date, the
// highest rank each date's puzzle reached on its own day, and the
// statistics (DailyStreak) with the date the board screen plays.
class DailyProgress {
public:
    // The date of the daily puzzle the board screen opens.
    static void saveDate(const std::string& date);
    static std::string getDate();

    // "W1, W2", as every board stores its found words.
    static std::string getWords(const std::string& date);
    static int getNWords(const std::string& date);
    static int getScore(const std::string& date);
    // The highest rank the date's puzzle reached on its own day; -1 when it
    // was not played on its day.
    static int getDayRank(const std::string& date);
    static DailyStreak::Stats getStats();
    // The current streak as of today (DailyStreak::current).
    static int currentStreak();

    // Records an accepted word of the puzzle of `date`, whose maximum is
    // maxScore, in one write: the word, its points and, when date is today,
    // the day's rank and the statistics. The rank is that of rankPoints,
    // the points of the list's words found with this one: a bonus word
    // scores but moves no rank.
    static void record(const std::string& date, const std::string& word, int points, int rankPoints, int maxScore);

    // How many found words the date's puzzle had when its answers were
    // shown; -1 while they are not.
    static int getShownAt(const std::string& date);
    static void saveShownAt(const std::string& date, int foundCount);

    static std::string wordsKey(const std::string& date);
    static std::string scoreKey(const std::string& date);
    static std::string dayRankKey(const std::string& date);
    static std::string shownKey(const std::string& date);
    static std::string statsKey(const std::string& name);
};
