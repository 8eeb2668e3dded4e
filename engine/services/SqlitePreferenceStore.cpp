#include "engine/services/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/services/DamagedFile.h"
#include "engine/services/PreferenceBackup.h"
#include "engine/services/Log.h"
#include "engine/services/PreferenceRows.h"
#include "engine/services/RegularFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

using Kind = PreferenceRows::Kind;

// How long a write waits for another connection's lock before failing.
constexpr int kBusyTimeoutMs = 2000;

void reportError(const std::string& message) { CachedPreferenceStore::report(LogLevel::Error, message); }

// The file is there but is not a usable database: moving it aside and
// starting again is the only way back to persistent preferences.
bool isDamagedFile(const SQLite::Exception& e) {
    int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// SQLite's message with the system's reason under it, when there is one:
// "disk I/O error" says little, "No space left on device" says it all.
std::string describe(const std::exception& e, sqlite3* handle) {
    std::string text = e.what();
    if (handle) {
        if (int code = sqlite3_system_errno(handle); code != 0) text += std::string(" (") + std::strerror(code) + ")";
    }
    return text;
}

// Opening an empty file gives an empty database; but a store is never
// empty once created (its header is written at once), so 0 bytes mean the
// file was cut short.
bool isEmptyFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

// True when no write-ahead log holds changes the main file lacks.
bool hasEmptyLog(const fs::path& file) {
    std::error_code ec;
    fs::path log = file;
    log += "-wal";
    const bool exists = fs::exists(log, ec);
    if (ec) return false;
    return !exists || fs::file_size(log, ec) == 0;
}

// SQLite's own opens never follow a link at the store's name.
constexpr int kNoFollow = SQLITE_OPEN_NOFOLLOW;

// A URI that opens the file without locks, journals or shared memory.
std::string immutableUri(const fs::path& file) {
    std::string uri = "file:";
    static constexpr char hex[] = "0123456789ABCDEF";
    std::error_code ec;
    const fs::path whole = fs::absolute(file, ec);
    for (unsigned char c : (ec ? file : whole).string()) {
        if (c == '%' || c == '?' || c == '#' || c < 0x20 || c >= 0x7f) {
            uri += '%';
            uri += hex[c >> 4];
            uri += hex[c & 15];
        } else {
            uri += static_cast<char>(c);
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file, Access access) : file_(file), access_(access) {
    if (access_ == Access::ReadOnly)
        openReadOnly();
    else
        open();
}

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

std::unique_ptr<SQLite::Database> SqlitePreferenceStore::openWritable() const {
    if (std::string why = RegularFile::databaseRefusal(file_); !why.empty()) throw std::runtime_error(why);
    auto db = std::make_unique<SQLite::Database>(file_.string(),
                                                 SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | kNoFollow,
                                                 kBusyTimeoutMs);
    // sqlite falls back to read-only when the file is not writable; such a
    // connection could never save anything.
    if (sqlite3_db_readonly(db->getHandle(), "main") == 1) throw std::runtime_error("the file is read-only");
    // Write-ahead log with a full sync at each commit: a write is on disk
    // before the setter returns, and one sync per write is enough. The
    // first statement also reads the file's header, so a file that is not
    // a database fails here.
    try {
        db->exec("PRAGMA journal_mode=WAL");
        db->exec("PRAGMA synchronous=FULL");
        db->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
    } catch (const SQLite::Exception& e) {
        // With the system's reason, which the connection forgets on close.
        throw SQLite::Exception(describe(e, db->getHandle()), e.getErrorCode());
    }
    return db;
}

// A file may read well and still fail at the first write (a damaged page
// the reads never touch): the whole file is checked once, at open. The
// store is small, so this costs little.
void SqlitePreferenceStore::checkIntact(SQLite::Database& db) {
    SQLite::Statement check(db, "PRAGMA quick_check(1)");
    if (check.executeStep() && check.getColumn(0).getString() != "ok") {
        std::string fault = check.getColumn(0).getString();
        for (char& c : fault) {
            if (c == '\n') c = ' ';
        }
        throw SQLite::Exception("damaged: " + fault, SQLITE_CORRUPT);
    }
}

void SqlitePreferenceStore::load(SQLite::Database& db) {
    values_.deleteAll();
    SQLite::Statement query(db, "SELECT key, kind, value FROM prefs");
    while (query.executeStep())
        PreferenceRows::take(values_, query.getColumn(0).getString(), query.getColumn(1).getInt64(), query.getColumn(2));
}

// Reads the file without writing anything; true when its values are known.
bool SqlitePreferenceStore::tryLoadReadOnly(std::string& why) {
    if (why = RegularFile::databaseRefusal(file_); !why.empty()) {
        values_.deleteAll();
        return false;
    }
    std::error_code ec;
    if (!fs::exists(file_, ec)) {
        values_.deleteAll();
        return !ec;
    }
    try {
        SQLite::Database db(file_.string(), SQLite::OPEN_READONLY | kNoFollow, kBusyTimeoutMs);
        load(db);
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        values_.deleteAll();
    }
    // Reading a database in WAL mode needs its shared-memory file, which a
    // full disk or a read-only folder may not give. Without a write-ahead
    // log to merge, the main file alone holds every value; with one, a
    // private copy of both is read.
    if (!hasEmptyLog(file_)) {
        std::string copyWhy;
        if (PreferenceRows::readCopy(file_, values_, copyWhy)) {
            why.clear();
            return true;
        }
        why += std::string("; read from a copy: ") + copyWhy;
        return false;
    }
    try {
        SQLite::Database db(immutableUri(file_), SQLite::OPEN_READONLY | SQLite::OPEN_URI | kNoFollow,
                            kBusyTimeoutMs);
        load(db);
        why.clear();
        return true;
    } catch (const std::exception& e) {
        why += std::string("; read as it is: ") + e.what();
        values_.deleteAll();
        return false;
    }
}

void SqlitePreferenceStore::openReadOnly() {
    std::string why;
    known_ = tryLoadReadOnly(why);
    if (!known_) reportError("Preferences: cannot read " + file_.string() + ": " + why);
}

void SqlitePreferenceStore::open() {
    std::error_code ec;
    if (file_.has_parent_path()) {
        fs::create_directories(file_.parent_path(), ec);
        if (ec && !fs::is_directory(file_.parent_path())) {
            reportError("Preferences: cannot create the folder of " + file_.string() + ": " + ec.message() +
                        "; keeping preferences in memory this session");
            return;
        }
    }

    if (std::string why = RegularFile::databaseRefusal(file_); !why.empty()) {
        reportError("Preferences: cannot open the store: " + why + "; keeping preferences in memory this session");
        return;
    }

    std::string why;
    std::optional<PreferenceRows::Salvage> salvaged;
    if (isEmptyFile(file_)) {
        if (auto movedTo = DamagedFile::moveAside(file_)) {
            salvaged.emplace();
            const int kept = PreferenceBackup::fillFrom(file_, *salvaged);
            if (kept == 0) salvaged.reset();
            reportError("Preferences: " + file_.string() + " is empty (0 bytes); moved it to " + movedTo->string() +
                        " and started with the " + std::to_string(kept) + " values of its backup");
        }
    }

    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            auto db = openWritable();
            checkIntact(*db);
            load(*db);
            // Just found sound: the moment to keep a copy. An empty store
            // (a first start, a file removed) never replaces one.
            if (!salvaged && !values_.keysStartingWith("").empty()) {
                if (std::string failure = PreferenceBackup::make(*db, file_); !failure.empty())
                    report(LogLevel::Warning, "Preferences: no backup made of " + file_.string() + ": " + failure);
            }
            db_ = std::move(db);
            known_ = true;
            if (salvaged) keepSalvaged(std::move(*salvaged));
            return;
        } catch (const SQLite::Exception& e) {
            if (attempt > 0 || !isDamagedFile(e)) {
                why = e.what();
                break;
            }
            // What can still be read is read before the file is moved.
            salvaged = PreferenceRows::salvage(file_);
            const int fromBackup = PreferenceBackup::fillFrom(file_, *salvaged);
            auto movedTo = DamagedFile::moveAside(file_);
            if (!movedTo) {
                reportError("Preferences: " + file_.string() + " is not a preference database (" + e.what() +
                            ") and cannot be moved aside; keeping the " + std::to_string(salvaged->count) +
                            " values that could be read in memory this session");
                values_ = std::move(salvaged->values);
                return;
            }
            reportError("Preferences: " + file_.string() + " is damaged (" + e.what() + "); moved it to " +
                        movedTo->string() + ", recovered " + std::to_string(salvaged->count - fromBackup) +
                        " values from it and " + std::to_string(fromBackup) + " from its backup into a fresh file");
        } catch (const std::exception& e) {
            why = e.what();
            break;
        }
    }

    // The file cannot be written: play on with what it holds.
    std::string readWhy;
    known_ = tryLoadReadOnly(readWhy);
    if (known_) {
        reportError("Preferences: cannot write " + file_.string() + ": " + why +
                    "; read what it holds, changes stay in memory until a write succeeds");
    } else {
        reportError("Preferences: cannot open " + file_.string() + ": " + why + "; nor read it: " + readWhy +
                    "; keeping preferences in memory this session");
    }
}

void SqlitePreferenceStore::keepSalvaged(PreferenceRows::Salvage salvaged) {
    recovered_ = salvaged.count;
    values_ = std::move(salvaged.values);
    values_.forEach([this](const std::string& key, const Value& value) { pending_.insert_or_assign(key, value); });
    flush();
}

bool SqlitePreferenceStore::isSaving() const {
    return access_ == Access::ReadWrite && known_ && db_ && pending_.empty() && !clearPending_;
}

void SqlitePreferenceStore::recordChange(std::string_view key, std::optional<Value> value) {
    pending_.insert_or_assign(std::string(key), std::move(value));
}

std::string SqlitePreferenceStore::pendingKeys() const {
    std::string keys;
    int shown = 0;
    for (const auto& [key, value] : pending_) {
        if (shown++ == 3) {
            keys += ", ...";
            break;
        }
        keys += (keys.empty() ? "\"" : ", \"") + key + "\"";
    }
    return clearPending_ && keys.empty() ? "every value" : keys;
}

void SqlitePreferenceStore::flush() {
    if (inGroup() || access_ == Access::ReadOnly || !known_) return;
    if (pending_.empty() && !clearPending_) return;
    try {
        if (!db_) db_ = openWritable();
        SQLite::Transaction transaction(*db_);
        if (clearPending_) db_->exec("DELETE FROM prefs");
        SQLite::Statement insert(*db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        SQLite::Statement remove(*db_, "DELETE FROM prefs WHERE key = ?1");
        for (const auto& [key, value] : pending_) {
            if (!value) {
                remove.bind(1, key);
                remove.exec();
                remove.reset();
                continue;
            }
            insert.bind(1, key);
            if (const int* number = std::get_if<int>(&*value)) {
                insert.bind(2, static_cast<int>(Kind::KindInt));
                insert.bind(3, *number);
            } else if (const float* real = std::get_if<float>(&*value)) {
                insert.bind(2, static_cast<int>(Kind::KindFloat));
                // Every float is exactly a double, so the value reads back
                // as the same float.
                insert.bind(3, static_cast<double>(*real));
            } else {
                insert.bind(2, static_cast<int>(Kind::KindString));
                insert.bind(3, std::get<std::string>(*value));
            }
            insert.exec();
            insert.reset();
        }
        transaction.commit();
    } catch (const SQLite::Exception& e) {
        if (!isDamagedFile(e) || !startAfresh(describe(e, db_ ? db_->getHandle() : nullptr))) {
            failed(describe(e, db_ ? db_->getHandle() : nullptr));
        }
        return;
    } catch (const std::exception& e) {
        failed(describe(e, db_ ? db_->getHandle() : nullptr));
        return;
    }
    pending_.clear();
    clearPending_ = false;
    if (!lastFailure_.empty()) {
        report(LogLevel::Info, "Preferences: every change is saved again in " + file_.string());
        lastFailure_.clear();
    }
}

// A file found damaged by a write: it is set aside and every value in
// memory goes to a fresh file, so nothing the player has is lost.
bool SqlitePreferenceStore::startAfresh(const std::string& why) {
    db_.reset();
    if (afresh_) return false;
    auto movedTo = DamagedFile::moveAside(file_);
    if (!movedTo) return false;
    afresh_ = true;
    reportError("Preferences: " + file_.string() + " is damaged (" + why + "); moved it to " + movedTo->string() +
                " and saved every value in a fresh file");
    pending_.clear();
    clearPending_ = true;
    values_.forEach([this](const std::string& key, const Value& value) { pending_.insert_or_assign(key, value); });
    flush();
    return true;
}

void SqlitePreferenceStore::failed(const std::string& why) {
    // Reopened at the next change: a connection that failed may stay in a
    // state that fails every later write.
    db_.reset();
    if (why != lastFailure_) {
        reportError("Preferences: cannot save " + pendingKeys() + " to " + file_.string() + ": " + why +
                    "; kept in memory, trying again at the next change");
    }
    lastFailure_ = why;
}

void SqlitePreferenceStore::recordDeleteAll() {
    pending_.clear();
    clearPending_ = true;
}

}  // namespace engine
