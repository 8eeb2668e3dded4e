/*
 * Stores the daily puzzles' words, scores, ranks and statistics as preferences. The current
 * language is read again for each key, so a change of language switches to another set of records;
 * only the date to play is shared between languages. record ties the values together: it adds to
 * the word list and score of any date, but moves the rank and statistics only for today's puzzle
 * with its answers unshown.
 */
#include "game/Scripts/DailyProgress.h"

#include <algorithm>

#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/RankLadder.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace {

constexpr std::string_view kDate = "dailyDate";

std::string lang() { return Idioma::getIdioma(); }

// A date that cannot be parsed counts as noDay.
std::int64_t dayOf(const std::string& date) {
    const auto parsed = DailyPuzzle::parseDate(date);
    return parsed ? parsed->daysSinceEpoch() : DailyStreak::noDay;
}

}  // namespace

std::string DailyProgress::wordsKey(const std::string& date) { return "dailyWords_" + lang() + "_" + date; }
std::string DailyProgress::scoreKey(const std::string& date) { return "dailyScore_" + lang() + "_" + date; }
std::string DailyProgress::dayRankKey(const std::string& date) { return "dailyRank_" + lang() + "_" + date; }
std::string DailyProgress::shownKey(const std::string& date) { return "dailyShown_" + lang() + "_" + date; }
// The statistics have no date in their key: "Played" is stored under "dailyPlayed_" and the
// language.
std::string DailyProgress::statsKey(const std::string& name) { return "daily" + name + "_" + lang(); }

void DailyProgress::saveDate(const std::string& date) { engine::prefs().setString(kDate, date); }

std::string DailyProgress::getDate() { return engine::prefs().getString(kDate, ""); }

std::string DailyProgress::getWords(const std::string& date) { return engine::prefs().getString(wordsKey(date), ""); }

int DailyProgress::getNWords(const std::string& date) {
    const std::string list = getWords(date);
    // Counts separators: "W1, W2" has one comma and so two words. A stored word must therefore
    // hold no comma.
    return list.empty() ? 0 : static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

int DailyProgress::getScore(const std::string& date) { return engine::prefs().getInt(scoreKey(date), 0); }

// The default is -1 because 0 is a real value: answers shown before any word was found.
int DailyProgress::getShownAt(const std::string& date) { return engine::prefs().getInt(shownKey(date), -1); }

void DailyProgress::saveShownAt(const std::string& date, int foundCount) {
    engine::prefs().setInt(shownKey(date), foundCount);
}

int DailyProgress::getDayRank(const std::string& date) { return engine::prefs().getInt(dayRankKey(date), -1); }

DailyStreak::Stats DailyProgress::getStats() {
    DailyStreak::Stats stats;
    stats.played = engine::prefs().getInt(statsKey("Played"), 0);
    stats.streak = engine::prefs().getInt(statsKey("Streak"), 0);
    stats.best = engine::prefs().getInt(statsKey("Best"), 0);
    stats.lastDay = engine::prefs().getInt(statsKey("LastDay"), static_cast<int>(DailyStreak::noDay));
    return stats;
}

int DailyProgress::currentStreak() { return DailyStreak::current(getStats(), dayOf(DailyPuzzle::today())); }

void DailyProgress::record(const std::string& date, const std::string& word, int points, int rankPoints,
                           int maxScore) {
    // Lives until the function returns, so the early return below is covered by the same group as
    // the full path.
    engine::PreferenceGroup group(engine::prefs());
    std::string list = getWords(date);
    // The word is appended without looking for it in the list, so one recorded twice would count
    // and score twice.
    list += (list.empty() ? "" : ", ") + word;
    engine::prefs().setString(wordsKey(date), list);
    // Negative points add nothing: a score never falls.
    const int score = getScore(date) + std::max(points, 0);
    engine::prefs().setInt(scoreKey(date), score);
    // Past puzzles, and today's once its answers are shown, keep the word and score just written
    // but leave the rank and statistics alone.
    if (date != DailyPuzzle::today() || getShownAt(date) >= 0) return;
    // Read before the new rank overwrites it, since afterPlay compares the two. It is -1 at the
    // day's first recorded word.
    const int before = getDayRank(date);
    // Keeps the highest rank: with 3 stored and 2 computed, 3 stays.
    const int after = std::max(before, RankLadder::rankOf(rankPoints, maxScore));
    engine::prefs().setInt(dayRankKey(date), after);
    const DailyStreak::Stats stats = DailyStreak::afterPlay(getStats(), dayOf(date), before, after);
    engine::prefs().setInt(statsKey("Played"), stats.played);
    engine::prefs().setInt(statsKey("Streak"), stats.streak);
    engine::prefs().setInt(statsKey("Best"), stats.best);
    engine::prefs().setInt(statsKey("LastDay"), static_cast<int>(stats.lastDay));
}
