#include "game/Scripts/DailyPuzzle.h"

#include <SQLiteCpp/Statement.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <memory>
#include <optional>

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
    cache()[std::string(Languages::playedGame(lang))] = std::move(boards);
}

namespace {

// A web build without threads builds the boards on the main thread.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kOneThread = true;
#else
constexpr bool kOneThread = false;
#endif

// What a build off the main thread gives: the boards, or why there are none.
struct BuiltBoards {
    std::vector<DailyBoard> boards;
    std::string error;
};

// A known word as the boards show it.
std::string shownForm(const std::string& normalized) { return WordText::reclearText(WordText::trim(normalized)); }

std::vector<DailyBoard> boardsFrom(const std::vector<std::string>& normalized, std::string_view lang) {
    std::vector<std::string> known;
    known.reserve(normalized.size());
    for (const std::string& word : normalized) known.push_back(shownForm(word));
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

// Without threads the boards are built on the main thread a slice each
// frame: the known words read a few hundred at a time, then made into
// boards, so that the page draws between the slices.
class SlicedBuild {
public:
    // done is called once the outcome is set.
    SlicedBuild(DataBaseAccess::Place place, std::string lang, std::function<void()> done)
        : place_(place), lang_(std::move(lang)), done_(std::move(done)) {}

    std::shared_future<BuiltBoards> outcome() const { return outcome_; }

    // True once the outcome is set.
    bool step(std::chrono::steady_clock::duration budget) {
        try {
            if (!maker_ && !read(budget)) return false;
            if (!maker_->step(budget)) return false;
            promise_.set_value({maker_->take(), ""});
        } catch (const std::exception& e) {
            promise_.set_value({{}, e.what()});
        }
        done_();
        return true;
    }

private:
    // True once every known word is read and the maker has them.
    bool read(std::chrono::steady_clock::duration budget) {
        const auto until = std::chrono::steady_clock::now() + budget;
        if (!db_) {
            db_.emplace(DataBaseAccess::openInstalled(place_, lang_));
            query_.emplace(*db_, kKnownWordsSql);
        }
        for (int row = 1; query_->executeStep(); ++row) {
            known_.push_back(shownForm(query_->getColumn(0).getString()));
            if (row % 256 == 0 && std::chrono::steady_clock::now() >= until) return false;
        }
        query_.reset();
        db_.reset();
        maker_.emplace(std::move(known_), LettersGame::alphabetOf(lang_), DailyBoards::seedOf(lang_));
        return true;
    }

    DataBaseAccess::Place place_;
    std::string lang_;
    std::function<void()> done_;
    std::optional<SQLite::Database> db_;
    std::optional<SQLite::Statement> query_;
    std::vector<std::string> known_;
    std::optional<DailyBoards::Maker> maker_;
    std::promise<BuiltBoards> promise_;
    std::shared_future<BuiltBoards> outcome_ = promise_.get_future().share();
};

// The builds under way in the installed context; it waits for them when it
// ends, and scripted runs settle on them. A sliced build is finished at
// once when it is waited for.
struct DailyBoardBuilds {
    std::map<std::string, std::shared_future<BuiltBoards>, std::less<>> underWay;
    std::map<std::string, std::unique_ptr<SlicedBuild>, std::less<>> sliced;
    void finish(std::string_view lang) {
        const auto found = sliced.find(lang);
        if (found == sliced.end()) return;
        while (!found->second->step(std::chrono::hours(1))) {
        }
        sliced.erase(found);
    }
    void waitAll() {
        while (!sliced.empty()) finish(sliced.begin()->first);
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
    auto comeHome = [game, dispatcher] {
        if (auto home = dispatcher.lock()) home->post([game] { takeBuilt(game); });
    };
    if constexpr (kOneThread) {
        auto build = std::make_unique<SlicedBuild>(DataBaseAccess::here(), game, comeHome);
        builds().underWay[game] = build->outcome();
        builds().sliced[game] = std::move(build);
        // The first slice too comes after the screen that asked is drawn.
        engine::ctx().dispatcher().post([game] { buildSlice(game); });
        engine::ctx().requestFrame();
        return;
    }
    auto work = [place = DataBaseAccess::here(), game, comeHome] {
        BuiltBoards built = buildBoards(place, game);
        comeHome();
        return built;
    };
    builds().underWay[game] = std::async(std::launch::async, work).share();
}

void DailyPuzzle::buildSlice(const std::string& lang) {
    auto* all = engine::ctx().service<DailyBoardBuilds>();
    if (!all) return;
    const auto found = all->sliced.find(lang);
    if (found == all->sliced.end()) return;
    engine::Context& context = engine::ctx();
    if (!found->second->step(std::chrono::milliseconds(sliceMilliseconds))) {
        context.dispatcher().post([lang] { buildSlice(lang); });
        context.requestFrame();
        return;
    }
    all->sliced.erase(found);
}

bool DailyPuzzle::isPreparing(std::string_view lang) {
    const auto* all = engine::ctx().service<DailyBoardBuilds>();
    return all && all->underWay.count(Languages::playedGame(lang)) > 0;
}

void DailyPuzzle::takeBuilt(std::string_view lang) {
    auto* all = engine::ctx().service<DailyBoardBuilds>();
    if (!all) return;
    all->finish(lang);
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
    // An empty list would make the modulo below divide by zero.
    if (all.empty()) return {};
    // With 400 boards, 2025-02-04 is day 400 and takes index 0 again.
    return all[static_cast<std::size_t>(dayNumber(*parsed)) % all.size()];
}
