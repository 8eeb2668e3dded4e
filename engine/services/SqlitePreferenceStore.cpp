#include "engine/services/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/core/Context.h"
#include "engine/services/Log.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// How each value is tagged in the `kind` column. The numbers are on disk:
// never renumber them.
enum Kind : int { KindInt = 0, KindFloat = 1, KindString = 2 };

// How long a write waits for another connection's lock before failing.
constexpr int kBusyTimeoutMs = 2000;

void reportError(const std::string& message) {
    if (hasContext()) {
        ctx().log().write(LogLevel::Error, message);
    } else {
        static StderrLogSink fallback;
        fallback.write(LogLevel::Error, message);
    }
}

// The file is there but is not a usable database: moving it aside and
// starting again is the only way back to persistent preferences.
bool isDamagedFile(const SQLite::Exception& e) {
    int code = e.getErrorCode() & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

fs::path withSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += std::string(suffix);
    return result;
}

// Moves the damaged file and its journal files out of the way. The journals
// go too: an old write-ahead log replayed onto a fresh database would bring
// back pages of the damaged one.
bool moveAside(const fs::path& file, fs::path& movedTo) {
    movedTo = withSuffix(file, ".corrupt");
    std::error_code ec;
    fs::rename(file, movedTo, ec);
    if (ec) return false;
    for (std::string_view journal : {"-wal", "-shm", "-journal"}) {
        fs::path companion = withSuffix(file, journal);
        if (fs::exists(companion, ec)) {
            fs::rename(companion, withSuffix(movedTo, journal), ec);
            if (ec) fs::remove(companion, ec);
        }
    }
    return true;
}

}  // namespace

SqlitePreferenceStore::SqlitePreferenceStore(const fs::path& file) { open(file); }

SqlitePreferenceStore::~SqlitePreferenceStore() = default;

void SqlitePreferenceStore::open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) {
        fs::create_directories(file.parent_path(), ec);
        if (ec) {
            reportError("Preferences: cannot create the folder of " + file.string() + ": " + ec.message() +
                        "; keeping preferences in memory this session");
            return;
        }
    }

    // Opens, sets up the table and loads every value. Throws on failure and
    // leaves db_ null.
    auto connect = [&] {
        values_.deleteAll();
        auto db = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     kBusyTimeoutMs);
        // sqlite falls back to read-only when the file is not writable; such
        // a store could never save anything.
        bool readOnly = sqlite3_db_readonly(db->getHandle(), "main") == 1;
        if (!readOnly) {
            // Write-ahead log with a full sync at each commit: a write is on
            // disk before the setter returns, and one sync per write is
            // enough. The first statement also reads the file's header, so a
            // file that is not a database fails here.
            db->exec("PRAGMA journal_mode=WAL");
            db->exec("PRAGMA synchronous=FULL");
            db->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)");
        }
        SQLite::Statement query(*db, "SELECT key, kind, value FROM prefs");
        while (query.executeStep()) {
            std::string key = query.getColumn(0).getString();
            int64_t kind = query.getColumn(1).getInt64();
            SQLite::Column value = query.getColumn(2);
            // Rows that do not match their kind are skipped rather than
            // guessed at; the setters overwrite them.
            if (kind == KindInt && value.isInteger()) {
                int64_t number = value.getInt64();
                if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
                    values_.setInt(key, static_cast<int>(number));
                }
            } else if (kind == KindFloat && value.isFloat()) {
                values_.setFloat(key, static_cast<float>(value.getDouble()));
            } else if (kind == KindFloat && value.isNull()) {
                // sqlite keeps a NaN as NULL.
                values_.setFloat(key, std::numeric_limits<float>::quiet_NaN());
            } else if (kind == KindString && value.isText()) {
                values_.setString(key, value.getString());
            }
        }
        if (readOnly) {
            throw std::runtime_error("the file is read-only");
        }
        db_ = std::move(db);
    };

    try {
        connect();
        return;
    } catch (const SQLite::Exception& e) {
        if (!isDamagedFile(e)) {
            reportError("Preferences: cannot open " + file.string() + ": " + e.what() +
                        "; keeping preferences in memory this session");
            return;
        }
        fs::path movedTo;
        if (!moveAside(file, movedTo)) {
            reportError("Preferences: " + file.string() + " is not a preference database (" + e.what() +
                        ") and cannot be moved aside; keeping preferences in memory this session");
            values_.deleteAll();
            return;
        }
        reportError("Preferences: " + file.string() + " is not a preference database (" + e.what() +
                    "); moved it to " + movedTo.string() + " and started with empty preferences");
    } catch (const std::exception& e) {
        // Values read before the failure stay readable.
        reportError("Preferences: cannot use " + file.string() + ": " + e.what() +
                    "; keeping preferences in memory this session");
        return;
    }

    try {
        connect();
    } catch (const std::exception& e) {
        reportError("Preferences: cannot create " + file.string() + ": " + e.what() +
                    "; keeping preferences in memory this session");
    }
}

void SqlitePreferenceStore::store(std::string_view key, const Value& value) {
    if (!db_) return;
    try {
        SQLite::Statement insert(*db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)");
        insert.bind(1, std::string(key));
        if (const int* number = std::get_if<int>(&value)) {
            insert.bind(2, static_cast<int>(KindInt));
            insert.bind(3, *number);
        } else if (const float* real = std::get_if<float>(&value)) {
            insert.bind(2, static_cast<int>(KindFloat));
            // Every float is exactly a double, so the value reads back as
            // the same float.
            insert.bind(3, static_cast<double>(*real));
        } else {
            insert.bind(2, static_cast<int>(KindString));
            insert.bind(3, std::get<std::string>(value));
        }
        insert.exec();
    } catch (const std::exception& e) {
        db_.reset();
        reportError("Preferences: cannot save \"" + std::string(key) + "\": " + e.what() +
                    "; keeping preferences in memory this session");
    }
}

int SqlitePreferenceStore::getInt(std::string_view key, int defaultValue) const {
    return values_.getInt(key, defaultValue);
}

float SqlitePreferenceStore::getFloat(std::string_view key, float defaultValue) const {
    return values_.getFloat(key, defaultValue);
}

std::string SqlitePreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    return values_.getString(key, defaultValue);
}

void SqlitePreferenceStore::setInt(std::string_view key, int value) {
    values_.setInt(key, value);
    store(key, Value(value));
}

void SqlitePreferenceStore::setFloat(std::string_view key, float value) {
    values_.setFloat(key, value);
    store(key, Value(value));
}

void SqlitePreferenceStore::setString(std::string_view key, std::string_view value) {
    values_.setString(key, value);
    store(key, Value(std::string(value)));
}

bool SqlitePreferenceStore::hasKey(std::string_view key) const { return values_.hasKey(key); }

void SqlitePreferenceStore::deleteKey(std::string_view key) {
    values_.deleteKey(key);
    if (!db_) return;
    try {
        SQLite::Statement remove(*db_, "DELETE FROM prefs WHERE key = ?1");
        remove.bind(1, std::string(key));
        remove.exec();
    } catch (const std::exception& e) {
        db_.reset();
        reportError("Preferences: cannot delete \"" + std::string(key) + "\": " + e.what() +
                    "; keeping preferences in memory this session");
    }
}

void SqlitePreferenceStore::deleteAll() {
    values_.deleteAll();
    if (!db_) return;
    try {
        db_->exec("DELETE FROM prefs");
    } catch (const std::exception& e) {
        db_.reset();
        reportError(std::string("Preferences: cannot delete all: ") + e.what() +
                    "; keeping preferences in memory this session");
    }
}

}  // namespace engine
