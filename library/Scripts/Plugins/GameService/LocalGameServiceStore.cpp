#include "library/Scripts/Plugins/GameService/LocalGameServiceStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "engine/services/DamagedFile.h"
#include "engine/services/KeptFiles.h"
#include "engine/services/RegularFile.h"

namespace {

constexpr int busyTimeoutMs = 2000;

void createTables(SQLite::Database& db) {
    db.exec("CREATE TABLE IF NOT EXISTS player(id INTEGER PRIMARY KEY CHECK (id = 1), accepted INTEGER NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS scores(leaderboard TEXT PRIMARY KEY NOT NULL, best INTEGER NOT NULL)");
    db.exec("CREATE TABLE IF NOT EXISTS achievements(id TEXT PRIMARY KEY NOT NULL, percent REAL NOT NULL)");
}

}  // namespace

LocalGameServiceStore::LocalGameServiceStore(std::filesystem::path file, std::shared_ptr<engine::KeptFiles> kept)
    : file_(std::move(file)), kept_(std::move(kept)) {}

LocalGameServiceStore::~LocalGameServiceStore() = default;

SQLite::Database* LocalGameServiceStore::openDatabase() {
    if (db_ || openFailed_) return db_.get();
    if (kept_) {
        if (std::string why = kept_->bringBack(file_); !why.empty()) failures_.push_back("Game service: " + why);
    }
    if (std::string why = engine::RegularFile::databaseRefusal(file_); !why.empty()) {
        openFailed_ = true;
        failures_.push_back("Game service: cannot open its file: " + why + "; scores and achievements stay in memory");
        return nullptr;
    }
    std::error_code missing;
    const bool fresh = !std::filesystem::exists(file_, missing);
    for (int attempt = 0; attempt < 2 && !db_; ++attempt) {
        try {
            std::error_code ec;
            if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), ec);
            auto db = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE |
                                                                           SQLITE_OPEN_NOFOLLOW,
                                                         busyTimeoutMs);
            createTables(*db);
            db_ = std::move(db);
            // A fresh file's tables, or a damaged one's replacement.
            if (fresh || attempt > 0) keep("make its tables");
        } catch (const SQLite::Exception& e) {
            // A file that is not a database would fail on every start: it
            // is set aside and a fresh one begins (scores come back as they
            // are reported again).
            const int code = e.getErrorCode() & 0xff;
            auto movedTo = attempt == 0 && (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
                               ? engine::DamagedFile::moveAside(file_)
                               : std::nullopt;
            if (!movedTo) {
                openFailed_ = true;
                failures_.push_back("Game service: cannot open " + file_.string() + ": " + e.what());
                break;
            }
            failures_.push_back("Game service: " + file_.string() + " is not a database (" + e.what() +
                                "); moved it to " + movedTo->string() + " and started a fresh one");
        } catch (const std::exception& e) {
            openFailed_ = true;
            failures_.push_back("Game service: cannot open " + file_.string() + ": " + e.what());
            break;
        }
    }
    return db_.get();
}

void LocalGameServiceStore::keep(const std::string& what) {
    if (!kept_) return;
    if (std::string why = kept_->keep(file_); !why.empty())
        failures_.push_back("Game service: cannot keep the change (" + what + ") past this session: " + why);
}

bool LocalGameServiceStore::withDatabase(const std::string& what, Step kind,
                                         const std::function<void(SQLite::Database&)>& step) {
    std::lock_guard lock(mutex_);
    SQLite::Database* db = openDatabase();
    if (!db) return false;
    try {
        step(*db);
        if (kind == Step::Writes) keep(what);
        return true;
    } catch (const std::exception& e) {
        failures_.push_back("Game service: cannot " + what + ": " + e.what());
        return false;
    }
}

bool LocalGameServiceStore::isPlayerRemembered() {
    bool accepted = false;
    withDatabase("read the player", Step::Reads, [&](SQLite::Database& db) {
        SQLite::Statement query(db, "SELECT accepted FROM player WHERE id = 1");
        accepted = query.executeStep() && query.getColumn(0).getInt() != 0;
    });
    return accepted;
}

bool LocalGameServiceStore::rememberPlayer() {
    return withDatabase("remember the player", Step::Writes, [](SQLite::Database& db) {
        db.exec("INSERT OR REPLACE INTO player(id, accepted) VALUES(1, 1)");
    });
}

bool LocalGameServiceStore::submitScore(const std::string& leaderboardId, std::int64_t score) {
    return withDatabase("store a score", Step::Writes, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db,
                                 "INSERT INTO scores(leaderboard, best) VALUES(?1, ?2) "
                                 "ON CONFLICT(leaderboard) DO UPDATE SET best = max(best, excluded.best)");
        upsert.bind(1, leaderboardId);
        upsert.bind(2, static_cast<int64_t>(score));
        upsert.exec();
    });
}

bool LocalGameServiceStore::setProgress(const std::string& achievementId, double percent) {
    // NaN counts as no progress.
    const double clamped = percent >= 0.0 ? std::min(percent, 100.0) : 0.0;
    return withDatabase("store an achievement", Step::Writes, [&](SQLite::Database& db) {
        SQLite::Statement upsert(db,
                                 "INSERT INTO achievements(id, percent) VALUES(?1, ?2) "
                                 "ON CONFLICT(id) DO UPDATE SET percent = max(percent, excluded.percent)");
        upsert.bind(1, achievementId);
        upsert.bind(2, clamped);
        upsert.exec();
    });
}

std::map<std::string, std::int64_t> LocalGameServiceStore::bestScores() {
    std::map<std::string, std::int64_t> scores;
    withDatabase("read the scores", Step::Reads, [&](SQLite::Database& db) {
        SQLite::Statement query(db, "SELECT leaderboard, best FROM scores");
        while (query.executeStep()) scores[query.getColumn(0).getString()] = query.getColumn(1).getInt64();
    });
    return scores;
}

std::map<std::string, double> LocalGameServiceStore::progress() {
    std::map<std::string, double> achievements;
    withDatabase("read the achievements", Step::Reads, [&](SQLite::Database& db) {
        SQLite::Statement query(db, "SELECT id, percent FROM achievements");
        while (query.executeStep()) achievements[query.getColumn(0).getString()] = query.getColumn(1).getDouble();
    });
    return achievements;
}

std::vector<std::string> LocalGameServiceStore::takeFailures() {
    std::lock_guard lock(mutex_);
    return std::exchange(failures_, {});
}
