#include "game/Scripts/DailyPuzzle.h"

#include <SQLiteCpp/Statement.h>

#include <cstdio>
#include <future>
#include <memory>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/DictionaryFetch.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/SqliteException.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/DailyBoards.h"
#include "game/Languages/Languages.h"
#include "game/Scripts/LettersGame.h"
#include "library/Scripts/Logs.h"

std::optional<engine::DateTime> DailyPuzzle::parseDate(std::string_view text) {
    if (text.size() != 10) return std::nullopt;
    return engine::DateTime::parse(std::string(text) + "T00:00");
}

std::string DailyPuzzle::dateText(const engine::DateTime& date) { return date.toString().substr(0, 10); }

std::int64_t DailyPuzzle::dayNumber(const engine::DateTime& date) {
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

void DailyPuzzle::forgetBoards() { cache().clear(); }

void DailyPuzzle::provideBoards(const std::string& lang, std::vector<DailyBoard> boards) {
    cache()[std::string(Languages::playedGame(lang))] = std::move(boards);
}

namespace {

// What a build off the main thread gives: the boards, or why there are none.
struct BuiltBoards {
    std::vector<DailyBoard> boards;
    std::string error;
};

std::vector<DailyBoard> boardsFrom(const std::vector<std::string>& normalized, std::string_view lang) {
    std::vector<std::string> known;
    known.reserve(normalized.size());
    for (const std::string& word : normalized) known.push_back(WordText::reclearText(WordText::trim(word)));
    return DailyBoards::make(known, LettersGame::alphabetOf(lang), DailyBoards::seedOf(lang));
}

constexpr const char* kKnownWordsSql = "SELECT WORD FROM known_word";

// Off the main thread: a connection of its own, never the kept one, and
// nothing of the context but the place it was given.
BuiltBoards buildBoards(const DataBaseAccess::Place& place, const std::string& lang) {
    try {
        SQLite::Database db = DataBaseAccess::openInstalled(place, lang);
        SQLite::Statement query(db, kKnownWordsSql);
        std::vector<std::string> words;
        while (query.executeStep()) words.push_back(query.getColumn(0).getString());
        return {boardsFrom(words, lang), ""};
    } catch (const std::exception& e) {
        return {{}, e.what()};
    }
}

// The builds under way in the installed context; it waits for them when it
// ends, and scripted runs settle on them.
struct DailyBoardBuilds {
    std::map<std::string, std::shared_future<BuiltBoards>, std::less<>> underWay;
    void waitAll() {
        for (auto& [lang, build] : underWay) build.wait();
    }
    ~DailyBoardBuilds() { waitAll(); }
};

DailyBoardBuilds& builds() {
    engine::Context& context = engine::ctx();
    if (auto* found = context.service<DailyBoardBuilds>()) return *found;
    auto made = std::make_shared<DailyBoardBuilds>();
    context.provide<DailyBoardBuilds>(made);
    std::weak_ptr<DailyBoardBuilds> weak = made;
    context.dispatcher().addSettler([weak] {
        if (auto held = weak.lock()) held->waitAll();
    });
    return *made;
}

}  // namespace

void DailyPuzzle::prepare(std::string_view code) {
    const std::string_view lang = Languages::playedGame(code);
    if (cache().count(lang) > 0 || isPreparing(lang) || !DictionaryFetch::isReady(lang)) return;
    // The reset check writes the preference store: here, not on the thread.
    DataBaseAccess::deleteDB(lang);
    const std::string game(lang);
    std::weak_ptr<engine::MainThreadDispatcher> dispatcher = engine::ctx().dispatcherHandle();
    auto work = [place = DataBaseAccess::here(), game, dispatcher] {
        BuiltBoards built = buildBoards(place, game);
        if (auto home = dispatcher.lock()) home->post([game] { takeBuilt(game); });
        return built;
    };
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    builds().underWay[game] = std::async(std::launch::deferred, work).share();
    builds().underWay[game].wait();
#else
    builds().underWay[game] = std::async(std::launch::async, work).share();
#endif
}

bool DailyPuzzle::isPreparing(std::string_view lang) {
    const auto* all = engine::ctx().service<DailyBoardBuilds>();
    return all && all->underWay.count(Languages::playedGame(lang)) > 0;
}

void DailyPuzzle::takeBuilt(std::string_view lang) {
    auto* all = engine::ctx().service<DailyBoardBuilds>();
    if (!all) return;
    const auto found = all->underWay.find(lang);
    if (found == all->underWay.end()) return;
    BuiltBoards built = found->second.get();
    all->underWay.erase(found);
    if (!built.error.empty()) {
        Logs::error("No daily puzzle: the dictionary failed: " + built.error);
        return;
    }
    cache()[std::string(lang)] = std::move(built.boards);
}

const std::vector<DailyBoard>& DailyPuzzle::boards(std::string_view code) {
    const std::string_view lang = Languages::playedGame(code);
    auto& all = cache();
    if (auto found = all.find(lang); found != all.end()) return found->second;
    if (isPreparing(lang)) {
        takeBuilt(lang);
        if (auto found = all.find(lang); found != all.end()) return found->second;
    }
    std::vector<std::string> known;
    try {
        known = QuerysBDD::getParaules({kKnownWordsSql, {}}, lang);
    } catch (const SqliteException& e) {
        Logs::error(std::string("No daily puzzle: the dictionary failed: ") + e.what());
        static const std::vector<DailyBoard> none;
        return none;
    }
    return all[std::string(lang)] = boardsFrom(known, lang);
}

DailyBoard DailyPuzzle::boardOf(std::string_view lang, std::string_view date) {
    const std::optional<engine::DateTime> parsed = parseDate(date);
    if (!parsed || !inRange(*parsed)) return {};
    const std::vector<DailyBoard>& all = boards(lang);
    if (all.empty()) return {};
    return all[static_cast<std::size_t>(dayNumber(*parsed)) % all.size()];
}
