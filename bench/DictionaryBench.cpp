// The dictionary's costs on the largest dictionary (CA) and per language:
// the word-exists query as the game runs it (a new connection per query)
// against a bare SQLite lookup and an in-memory hash set; the board query
// and a whole random-level draw; the first query in a language that is not
// installed yet against the unzip tool on the same archive.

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
#include "game/BDD/WordText.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kLargest = "ca";
const char* const kLanguages[] = {"ca", "de", "en", "es", "fr", "it", "nl", "pt"};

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
    const std::vector<std::string> words = sampleWords(kLargest, 1000);
    std::size_t i = 0;
    timed(state, [&] { benchmark::DoNotOptimize(QuerysBDD::existParaula(words[i++ % words.size()], kLargest)); });
}
BENCHMARK(BM_WordExists_GameQuery)->Unit(benchmark::kMicrosecond);

void BM_WordExists_BareSqlite(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(kLargest, 1000);
    const std::string path = DataBaseAccess::getDBInstallPath(kLargest).string();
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
BENCHMARK(BM_WordExists_BareSqlite)->Unit(benchmark::kMicrosecond);

void BM_WordExists_HashSet(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(kLargest, 1000);
    const std::vector<std::string> all = allWords(kLargest);
    const std::unordered_set<std::string> set(all.begin(), all.end());
    std::size_t i = 0;
    timed(state, [&] { benchmark::DoNotOptimize(set.count(QuerysBDD::clearText(words[i++ % words.size()]))); });
}
BENCHMARK(BM_WordExists_HashSet)->Unit(benchmark::kMicrosecond);

// The board of the first pangram of the language, required letter first.
std::vector<std::string> firstTuttiBoard(const std::string& lang) {
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT WORD FROM word WHERE tutti = 1 ORDER BY WORD LIMIT 1");
    query.executeStep();
    std::vector<std::string> board = WordText::characters(QuerysBDD::reclearText(query.getColumn(0).getString()));
    std::sort(board.begin() + 1, board.end());
    board.erase(std::unique(board.begin() + 1, board.end()), board.end());
    return board;
}

void BM_BoardQuery(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    state.SetLabel(lang);
    const std::vector<std::string> board = firstTuttiBoard(lang);
    timed(state, [&] { benchmark::DoNotOptimize(QuerysBDD::getParaules(QuerysBDD::crearConsulta(board, lang), lang)); });
}
BENCHMARK(BM_BoardQuery)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// A random pangram, its letters shuffled into a board (required letter
// first, the others in order), and the word list of that board.
std::string drawRandomLevel(const std::string& lang, std::mt19937& random) {
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT * FROM word WHERE tutti = 1 ORDER BY RANDOM() LIMIT 1");
    query.executeStep();
    std::vector<std::string> letters = WordText::characters(QuerysBDD::reclearText(query.getColumn("WORD").getString()));
    std::shuffle(letters.begin(), letters.end(), random);
    std::vector<std::string> board;
    for (const std::string& c : letters) {
        if (std::find(board.begin(), board.end(), c) == board.end()) board.push_back(c);
    }
    std::sort(board.begin() + 1, board.end());
    std::string list;
    for (const std::string& word : QuerysBDD::getParaules(QuerysBDD::crearConsulta(board, lang), lang)) {
        list += QuerysBDD::reclearText(WordText::trim(word)) + ",";
    }
    if (!list.empty()) list.pop_back();
    return list;
}

void BM_RandomLevelDraw(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    state.SetLabel(lang);
    std::mt19937 random(7);
    QuerysBDD::existParaula("A", lang);
    timed(state, [&] { benchmark::DoNotOptimize(drawRandomLevel(lang, random)); });
}
BENCHMARK(BM_RandomLevelDraw)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_FirstQuery_WithInstallation(benchmark::State& state) {
    BenchContext context;
    Percentiles percentiles;
    for (auto _ : state) {
        state.PauseTiming();
        DataBaseAccess::discardInstalled(kLargest);
        state.ResumeTiming();
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(QuerysBDD::existParaula("plaça", kLargest));
        percentiles.add(std::chrono::steady_clock::now() - start);
    }
    percentiles.report(state);
}
BENCHMARK(BM_FirstQuery_WithInstallation)->Unit(benchmark::kMillisecond);

void BM_UnzipTool(benchmark::State& state) {
    BenchContext context;
    const fs::path archive = fs::path(SEPTET_STAGED_ASSETS) / DataBaseAccess::getDBNameZip(kLargest);
    const std::string command = "unzip -o -qq '" + archive.string() + "' -d '" + context.folder().string() + "'";
    timed(state, [&] {
        if (std::system(command.c_str()) != 0) state.SkipWithError("unzip failed (is it installed?)");
    });
}
BENCHMARK(BM_UnzipTool)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
