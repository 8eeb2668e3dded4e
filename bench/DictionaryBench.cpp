// The dictionary's costs on the largest dictionary (the largest staged
// archive) and per language: the word-exists query as the game runs it (a
// new connection per query) against a bare SQLite lookup and an in-memory
// hash set; the board query over a sample of real boards against an
// in-memory floor (the known words' letter masks in a vector); the game's
// own random-level draw; the first query in a language that is not
// installed yet against the unzip tool on the same archive. Each timed
// benchmark runs a fixed, large number of iterations so that its p99 means
// something.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/core/Context.h"
#include "game/BDD/DataBaseAccess.h"
#include "game/BDD/QuerysBDD.h"
#include "game/BDD/WordMask.h"
#include "game/BDD/WordText.h"
#include "game/Scripts/GamePref.h"
#include "library/Scripts/Idiomes/Idioma.h"

namespace fs = std::filesystem;

namespace {

const char* const kLanguages[] = {"ca", "de", "en", "es", "fr", "it", "nl", "pt"};
constexpr int kIterations = 2000;
constexpr int kBoards = 200;

// The language whose staged archive is the largest.
const std::string& largest() {
    static const std::string lang = [] {
        std::string best = "ca";
        std::uintmax_t bestSize = 0;
        for (const char* candidate : kLanguages) {
            const fs::path archive = fs::path(SEPTET_STAGED_ASSETS) / DataBaseAccess::getDBNameZip(candidate);
            std::error_code ec;
            const std::uintmax_t size = fs::file_size(archive, ec);
            if (!ec && size > bestSize) {
                best = candidate;
                bestSize = size;
            }
        }
        return best;
    }();
    return lang;
}

class SilentLog : public engine::LogSink {
public:
    void write(engine::LogLevel, std::string_view) override {}
};

// A context on the staged assets with a data folder of its own.
class BenchContext {
public:
    BenchContext() : folder_(fs::temp_directory_path() / ("septet-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(folder_);
        scope_->setResources(std::make_unique<engine::FolderResources>(SEPTET_STAGED_ASSETS));
        scope_->setDataFolder(std::make_unique<engine::DataFolder>(folder_));
        scope_->setLog(std::make_unique<SilentLog>());
        DataBaseAccess::saveDeleteDBB(true);
    }
    ~BenchContext() { fs::remove_all(folder_); }
    const fs::path& folder() const { return folder_; }

private:
    engine::ScopedContext scope_;
    fs::path folder_;
};

// Typed words as a player submits them: half in the dictionary, half not.
std::vector<std::string> sampleWords(const std::string& lang, std::size_t count) {
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT WORD FROM word ORDER BY WORD");
    std::vector<std::string> all;
    while (query.executeStep()) all.push_back(query.getColumn(0).getString());
    std::vector<std::string> words;
    for (std::size_t i = 0; i < count; ++i) {
        std::string shown = QuerysBDD::reclearText(all[(i * 7919) % all.size()]);
        words.push_back(i % 2 == 0 ? shown : shown + "Q");
    }
    return words;
}

std::vector<std::string> allWords(const std::string& lang) {
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT WORD FROM word");
    std::vector<std::string> all;
    while (query.executeStep()) all.push_back(query.getColumn(0).getString());
    return all;
}

// Times each iteration so the 99th percentile can be reported.
class Percentiles {
public:
    void add(std::chrono::nanoseconds t) { samples_.push_back(t.count()); }
    void report(benchmark::State& state) {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        state.counters["p50_us"] = samples_[samples_.size() / 2] / 1000.0;
        state.counters["p99_us"] = samples_[samples_.size() * 99 / 100] / 1000.0;
    }

private:
    std::vector<double> samples_;
};

template <class Work>
void timed(benchmark::State& state, Work&& work) {
    Percentiles percentiles;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        work();
        percentiles.add(std::chrono::steady_clock::now() - start);
    }
    percentiles.report(state);
}

void BM_WordExists_GameQuery(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(largest(), 1000);
    std::size_t i = 0;
    timed(state, [&] { benchmark::DoNotOptimize(QuerysBDD::existParaula(words[i++ % words.size()], largest())); });
}
BENCHMARK(BM_WordExists_GameQuery)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_WordExists_BareSqlite(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(largest(), 1000);
    const std::string path = DataBaseAccess::getDBInstallPath(largest()).string();
    std::size_t i = 0;
    timed(state, [&] {
        sqlite3* db = nullptr;
        sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT 1 FROM word WHERE WORD = ?", -1, &statement, nullptr);
        const std::string word = QuerysBDD::clearText(words[i++ % words.size()]);
        sqlite3_bind_text(statement, 1, word.c_str(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(statement) == SQLITE_ROW);
        sqlite3_finalize(statement);
        sqlite3_close(db);
    });
}
BENCHMARK(BM_WordExists_BareSqlite)->Iterations(20000)->Unit(benchmark::kMicrosecond);

void BM_WordExists_HashSet(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(largest(), 1000);
    const std::vector<std::string> all = allWords(largest());
    const std::unordered_set<std::string> set(all.begin(), all.end());
    std::size_t i = 0;
    timed(state, [&] { benchmark::DoNotOptimize(set.count(QuerysBDD::clearText(words[i++ % words.size()]))); });
}
BENCHMARK(BM_WordExists_HashSet)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// Boards as random levels draw them: the letters of random pangrams, each
// with one of them required (fixed seed, so every run times the same boards).
std::vector<std::vector<std::string>> sampleBoards(const std::string& lang, int count) {
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT WORD FROM word WHERE tutti = 1 ORDER BY WORD");
    std::vector<std::string> pangrams;
    while (query.executeStep()) pangrams.push_back(query.getColumn(0).getString());
    std::mt19937 random(7);
    std::vector<std::vector<std::string>> boards;
    for (int i = 0; i < count && !pangrams.empty(); ++i) {
        std::vector<std::string> board;
        for (const std::string& c : WordText::characters(QuerysBDD::reclearText(pangrams[random() % pangrams.size()]))) {
            if (std::find(board.begin(), board.end(), c) == board.end()) board.push_back(c);
        }
        std::swap(board[0], board[random() % board.size()]);
        boards.push_back(board);
    }
    return boards;
}

void BM_BoardQuery(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    state.SetLabel(lang);
    const auto boards = sampleBoards(lang, kBoards);
    std::size_t i = 0;
    timed(state, [&] {
        const auto& board = boards[i++ % boards.size()];
        benchmark::DoNotOptimize(QuerysBDD::getParaules(QuerysBDD::crearConsultaConegudes(board, lang), lang));
    });
}
BENCHMARK(BM_BoardQuery)->DenseRange(0, 7)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The floor: the known words' masks in memory, tested one by one.
void BM_BoardQuery_InMemoryFloor(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    state.SetLabel(lang);
    const auto boards = sampleBoards(lang, kBoards);
    std::vector<std::pair<std::uint32_t, std::string>> known;
    {
        SQLite::Database db = DataBaseAccess::getConnection2(lang);
        SQLite::Statement query(db, "SELECT mask, WORD FROM word WHERE known = 1");
        while (query.executeStep()) {
            known.emplace_back(static_cast<std::uint32_t>(query.getColumn(0).getInt64()), query.getColumn(1).getString());
        }
    }
    const std::u32string letters = WordMask::letters(lang);
    std::size_t i = 0;
    timed(state, [&] {
        const auto& board = boards[i++ % boards.size()];
        std::string all;
        for (const std::string& letter : board) all += letter;
        const std::uint32_t outside = ~WordMask::of(WordText::clearText(all), letters);
        const std::uint32_t required = WordMask::of(WordText::clearText(board[0]), letters);
        std::vector<std::string> words;
        for (const auto& [mask, word] : known) {
            if ((mask & outside) == 0 && (mask & required) != 0) words.push_back(word);
        }
        benchmark::DoNotOptimize(words);
    });
}
BENCHMARK(BM_BoardQuery_InMemoryFloor)->DenseRange(0, 7)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The game's own draw: a random pangram, its board and its known words,
// stored as the current random level.
void BM_RandomLevelDraw(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    state.SetLabel(lang);
    Idioma::setSessionIdioma(lang);
    QuerysBDD::existParaula("A", lang);
    timed(state, [&] {
        if (GamePref::generarUnNouNivellRandom().empty()) state.SkipWithError("no random level could be drawn");
    });
    Idioma::setSessionIdioma("");
}
BENCHMARK(BM_RandomLevelDraw)->DenseRange(0, 7)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_FirstQuery_WithInstallation(benchmark::State& state) {
    BenchContext context;
    Percentiles percentiles;
    for (auto _ : state) {
        state.PauseTiming();
        DataBaseAccess::discardInstalled(largest());
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QuerysBDD::existParaula("casa", largest()));
        percentiles.add(std::chrono::steady_clock::now() - start);
    }
    percentiles.report(state);
}
BENCHMARK(BM_FirstQuery_WithInstallation)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_UnzipTool(benchmark::State& state) {
    BenchContext context;
    const fs::path archive = fs::path(SEPTET_STAGED_ASSETS) / DataBaseAccess::getDBNameZip(largest());
    const std::string command = "unzip -o -qq '" + archive.string() + "' -d '" + context.folder().string() + "'";
    timed(state, [&] {
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed (is it installed?)");
    });
}
BENCHMARK(BM_UnzipTool)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
