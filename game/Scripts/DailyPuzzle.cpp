/*
 * Finds the board for a language and a date. boardOf checks the date, gets the language's list
 * from boards and picks from it by the days since firstDate. boards builds a list from the
 * dictionary on first use and keeps it in a static map, which provideBoards can fill beforehand
 * and forgetBoards empties.
 */
#include "game/Scripts/DailyPuzzle.h"

#include <cstdio>

#include "engine/core/Context.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyBoards.h"
#include "game/Scripts/LettersGame.h"
#include "library/Scripts/Logs.h"

std::optional<engine::DateTime> DailyPuzzle::parseDate(std::string_view text) {
    // Turns away short forms such as "2024-1-5" and texts that already carry a time, before the
    // time is appended.
    if (text.size() != 10) return std::nullopt;
    return engine::DateTime::parse(std::string(text) + "T00:00");
}

std::string DailyPuzzle::dateText(const engine::DateTime& date) { return date.toString().substr(0, 10); }

std::int64_t DailyPuzzle::dayNumber(const engine::DateTime& date) {
    // Negative before firstDate, so callers that use it as an index must check inRange first. The
    // parsed firstDate is used unchecked, so that constant must stay a valid date.
    return date.daysSinceEpoch() - parseDate(firstDate)->daysSinceEpoch();
}

bool DailyPuzzle::inRange(const engine::DateTime& date) {
    return date.daysSinceEpoch() >= parseDate(firstDate)->daysSinceEpoch() &&
           date.daysSinceEpoch() <= parseDate(lastDate)->daysSinceEpoch();
}

std::string DailyPuzzle::today() { return dateText(engine::ctx().wallClock().local()); }

std::string DailyPuzzle::addDays(std::string_view date, int days) {
    const std::optional<engine::DateTime> parsed = parseDate(date);
    if (!parsed) return "";
    // Whole days in UTC, where no day is shorter or longer than another.
    const std::int64_t seconds = (parsed->daysSinceEpoch() + days) * 86400 + 12 * 3600;
    return dateText(engine::WallClock::unixToUtc(seconds));
}

std::map<std::string, std::vector<DailyBoard>, std::less<>>& DailyPuzzle::cache() {
    static std::map<std::string, std::vector<DailyBoard>, std::less<>> boards;
    return boards;
}

// Ends every reference boards has returned from the map, so none may be held across this call.
void DailyPuzzle::forgetBoards() { cache().clear(); }

void DailyPuzzle::provideBoards(const std::string& lang, std::vector<DailyBoard> boards) {
    cache()[lang] = std::move(boards);
}

const std::vector<DailyBoard>& DailyPuzzle::boards(std::string_view lang) {
    auto& all = cache();
    if (auto found = all.find(lang); found != all.end()) return found->second;
    std::vector<std::string> known;
    try {
        for (const std::string& word : QuerysBDD::getParaules({"SELECT WORD FROM known_word", {}}, lang))
            known.push_back(WordText::reclearText(WordText::trim(word)));
    } catch (const SqliteException& e) {
        Logs::error(std::string("No daily puzzle: the dictionary failed: ") + e.what());
        // Static, so that the returned reference outlives the call. The failure is not put in the
        // map, so the next call reads the dictionary again.
        static const std::vector<DailyBoard> none;
        return none;
    }
    // Adding a language to a std::map leaves references to the other lists valid.
    return all[std::string(lang)] = DailyBoards::make(known, LettersGame::alphabetOf(lang), DailyBoards::seedOf(lang));
}

DailyBoard DailyPuzzle::boardOf(std::string_view lang, std::string_view date) {
    const std::optional<engine::DateTime> parsed = parseDate(date);
    if (!parsed || !inRange(*parsed)) return {};
    const std::vector<DailyBoard>& all = boards(lang);
    // An empty list would make the modulo below divide by zero.
    if (all.empty()) return {};
    // With 400 boards, 2025-02-04 is day 400 and takes index 0 again.
    return all[static_cast<std::size_t>(dayNumber(*parsed)) % all.size()];
}
