// The dictionary's costs, each printed as its figure, its floor measured
// in the same run (the two interleaved, sample by sample) and their ratio:
// - the word-exists query as the game runs it (the kept connection) against
//   a bare SQLite lookup on a connection kept open with its statement
//   prepared, on the largest dictionary;
// - the random-level draw (a random pangram, its board and its known words)
//   against the in-memory floor, the known words' letter masks tested one
//   by one, per language;
// - the first query in a language not yet installed against a plain libzip
//   extraction of the same archive (through a temporary file, synced and
//   renamed, as the game installs);
// - the daily boards of a language made from its known words (no floor:
//   a budget of about 20 ms).
// Each timed benchmark runs a fixed, large number of iterations so that its
// p99 means something.

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <fcntl.h>
#include <unistd.h>
#include <zip.h>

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
#include "engine/services/SqlitePreferenceStore.h"
#include "game/Scripts/DailyBoards.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/LettersGame.h"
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


// Samples of one figure, in microseconds.
class Samples {
public:
    void add(std::chrono::steady_clock::duration t) {
        samples_.push_back(std::chrono::duration<double, std::micro>(t).count());
    }
    double at(double fraction) {
        std::sort(samples_.begin(), samples_.end());
        return samples_.empty() ? 0.0 : samples_[std::min(samples_.size() - 1, static_cast<std::size_t>(samples_.size() * fraction))];
    }
    double max() { return at(1.0); }

private:
    std::vector<double> samples_;
};

template <class Work>
std::chrono::steady_clock::duration timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

// The figure and its floor, run in turn at each iteration; both medians,
// both 99th percentiles and the ratio of the medians as counters.
template <class Figure, class Floor>
void paired(benchmark::State& state, Figure&& figure, Floor&& floor) {
    Samples measured;
    Samples base;
    for (auto _ : state) {
        measured.add(timeOf(figure));
        base.add(timeOf(floor));
    }
    state.counters["p50_us"] = measured.at(0.5);
    state.counters["p99_us"] = measured.at(0.99);
    state.counters["max_us"] = measured.max();
    state.counters["floor_p50_us"] = base.at(0.5);
    state.counters["floor_p99_us"] = base.at(0.99);
    state.counters["ratio_p50"] = base.at(0.5) > 0 ? measured.at(0.5) / base.at(0.5) : 0.0;
}

// The game's lookup on its kept connection, against SQLite on a connection
// kept open with its statement prepared.
void BM_WordExists(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(largest(), 1000);
    QuerysBDD::existParaula("casa", largest());
    sqlite3* db = nullptr;
    sqlite3_open_v2(DataBaseAccess::getDBInstallPath(largest()).c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT 1 FROM word WHERE WORD = ?", -1, &statement, nullptr);
    std::size_t i = 0;
    std::size_t j = 0;
    paired(
        state, [&] { benchmark::DoNotOptimize(QuerysBDD::existParaula(words[i++ % words.size()], largest())); },
        [&] {
            const std::string word = QuerysBDD::clearText(words[j++ % words.size()]);
            sqlite3_reset(statement);
            sqlite3_bind_text(statement, 1, word.c_str(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
            benchmark::DoNotOptimize(sqlite3_step(statement) == SQLITE_ROW);
        });
    sqlite3_finalize(statement);
    sqlite3_close(db);
    state.SetLabel(largest() + ", floor: SQLite on a kept connection");
}
BENCHMARK(BM_WordExists)->Iterations(20000)->Unit(benchmark::kMicrosecond);

// The lookup as it was: a connection opened and closed for each word.
void BM_WordExists_NewConnectionEachTime(benchmark::State& state) {
    BenchContext context;
    const std::vector<std::string> words = sampleWords(largest(), 1000);
    const std::string path = DataBaseAccess::getDBInstallPath(largest()).string();
    std::size_t i = 0;
    Samples samples;
    for (auto _ : state) {
        samples.add(timeOf([&] {
            sqlite3* db = nullptr;
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
            sqlite3_stmt* statement = nullptr;
            sqlite3_prepare_v2(db, "SELECT 1 FROM word WHERE WORD = ?", -1, &statement, nullptr);
            const std::string word = QuerysBDD::clearText(words[i++ % words.size()]);
            sqlite3_bind_text(statement, 1, word.c_str(), static_cast<int>(word.size()), SQLITE_TRANSIENT);
            benchmark::DoNotOptimize(sqlite3_step(statement) == SQLITE_ROW);
            sqlite3_finalize(statement);
            sqlite3_close(db);
        }));
    }
    state.counters["p50_us"] = samples.at(0.5);
}
BENCHMARK(BM_WordExists_NewConnectionEachTime)->Iterations(5000)->Unit(benchmark::kMicrosecond);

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

// The known words' masks, read once: the floor of a draw's board.
std::vector<std::pair<std::uint32_t, std::string>> knownMasks(const std::string& lang) {
    std::vector<std::pair<std::uint32_t, std::string>> known;
    SQLite::Database db = DataBaseAccess::getConnection2(lang);
    SQLite::Statement query(db, "SELECT mask, WORD FROM known_word ORDER BY WORD");
    while (query.executeStep())
        known.emplace_back(static_cast<std::uint32_t>(query.getColumn(0).getInt64()), query.getColumn(1).getString());
    return known;
}

// The game's draw (a random pangram, its shuffled board, the known words it
// forms, in display form), against the board's known words found by testing
// every known word's mask in memory.
void BM_RandomLevelDraw(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    Idioma::setSessionIdioma(lang);
    QuerysBDD::getLletresTuttiRandom(lang);
    const auto boards = sampleBoards(lang, kBoards);
    const auto known = knownMasks(lang);
    const std::u32string letters = WordMask::letters(lang);
    std::size_t i = 0;
    paired(
        state,
        [&] {
            const std::string id = QuerysBDD::getLletresTuttiRandom(lang);
            benchmark::DoNotOptimize(QuerysBDD::getParaulesNivellRandom(WordText::characters(id), lang));
        },
        [&] {
            const auto& board = boards[i++ % boards.size()];
            std::string all;
            for (const std::string& letter : board) all += letter;
            const std::uint32_t outside = ~WordMask::of(WordText::clearText(all), letters);
            const std::uint32_t required = WordMask::of(WordText::clearText(board[0]), letters);
            std::vector<std::string> words;
            for (const auto& [mask, word] : known)
                if ((mask & outside) == 0 && (mask & required) != 0) words.push_back(word);
            benchmark::DoNotOptimize(words);
        });
    Idioma::setSessionIdioma("");
    state.SetLabel(lang + ", floor: the known words' masks in memory");
}
BENCHMARK(BM_RandomLevelDraw)->DenseRange(0, 7)->Iterations(kIterations)->Unit(benchmark::kMicrosecond);

// The whole generation as the level screen runs it, the preference store on
// disk included: the level and its list written in one transaction, synced.
void BM_RandomLevelGenerateAndStore(benchmark::State& state) {
    BenchContext context;
    engine::ctx().setPrefs(std::make_unique<engine::SqlitePreferenceStore>(context.folder() / "prefs.sqlite"));
    DataBaseAccess::saveDeleteDBB(true);
    const std::string lang = kLanguages[state.range(0)];
    Idioma::setSessionIdioma(lang);
    QuerysBDD::getLletresTuttiRandom(lang);
    Samples samples;
    for (auto _ : state) {
        samples.add(timeOf([&] {
            if (GamePref::generarUnNouNivellRandom().empty()) state.SkipWithError("no random level could be drawn");
        }));
    }
    state.counters["p50_us"] = samples.at(0.5);
    state.counters["p99_us"] = samples.at(0.99);
    Idioma::setSessionIdioma("");
    state.SetLabel(lang);
}
BENCHMARK(BM_RandomLevelGenerateAndStore)->Arg(3)->Iterations(500)->Unit(benchmark::kMicrosecond);

// The libzip floor of an installation: the database entry read from the
// archive into a temporary file of the folder, synced once and renamed.
void libzipExtract(const fs::path& archive, const std::string& entry, const fs::path& folder) {
    int code = 0;
    zip_t* zip = zip_open(archive.c_str(), ZIP_RDONLY, &code);
    zip_file_t* file = zip_fopen(zip, entry.c_str(), 0);
    const fs::path temp = folder / ("." + entry + ".floor");
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char buffer[1 << 16];
    for (zip_int64_t n; (n = zip_fread(file, buffer, sizeof buffer)) > 0;) {
        if (::write(fd, buffer, static_cast<std::size_t>(n)) != n) break;
    }
    ::fsync(fd);
    ::close(fd);
    zip_fclose(file);
    zip_discard(zip);
    fs::rename(temp, folder / ("floor-" + entry));
}

// The first query in a language not yet installed (the installation, the
// connection opened and checked, the lookup) against the libzip floor.
void BM_FirstQuery_WithInstallation(benchmark::State& state) {
    BenchContext context;
    const std::string lang = largest();
    const fs::path archive = fs::path(SEPTET_STAGED_ASSETS) / DataBaseAccess::getDBNameZip(lang);
    paired(
        state,
        [&] {
            DataBaseAccess::discardInstalled(lang);
            benchmark::DoNotOptimize(QuerysBDD::existParaula("casa", lang));
        },
        [&] { libzipExtract(archive, DataBaseAccess::getDBName(lang), context.folder()); });
    state.SetLabel(lang + ", floor: libzip into a temporary file, one sync, a rename");
}
BENCHMARK(BM_FirstQuery_WithInstallation)->Iterations(40)->Unit(benchmark::kMillisecond);

// The daily boards of a language from its known words.
void BM_DailyBoards(benchmark::State& state) {
    BenchContext context;
    const std::string lang = kLanguages[state.range(0)];
    std::vector<std::string> known;
    for (const auto& [mask, word] : knownMasks(lang)) known.push_back(WordText::reclearText(word));
    const auto alphabet = LettersGame::alphabetOf(lang);
    const std::uint64_t seed = DailyBoards::seedOf(lang);
    Samples built;
    for (auto _ : state) built.add(timeOf([&] { benchmark::DoNotOptimize(DailyBoards::make(known, alphabet, seed)); }));
    state.counters["p50_us"] = built.at(0.5);
    state.counters["max_us"] = built.max();
    state.SetLabel(lang);
}
BENCHMARK(BM_DailyBoards)->DenseRange(0, 7)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
