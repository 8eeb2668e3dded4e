#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/services/CachedPreferenceStore.h"
#include "engine/services/PreferenceRows.h"

namespace SQLite {
class Database;
}

namespace engine {

// The preference store kept in one SQLite file. Every change (or group of
// changes, see beginGroup) is a committed transaction with a full sync
// before the call returns, so a process killed at any moment keeps every
// change that was made, and the changes of one group together. Reads come
// from a copy in memory loaded at open.
//
// A write that fails is kept in memory, reported to the engine log and
// tried again with the next change; isSaving() is false meanwhile. A file
// that cannot be written at open (a read-only folder or mount, a full disk)
// is read as it is, and the store plays on in memory, trying to write at
// each change. A file that is not a database, or one of 0 bytes, is moved
// aside (".corrupt", then ".corrupt-2" and on, never over an older copy)
// and a fresh one started with every row of it that can still be read,
// and every other row of the backup the last clean open made
// (PreferenceBackup).
class SqlitePreferenceStore : public CachedPreferenceStore {
public:
    enum class Access {
        ReadWrite,
        // Reads the file once, never writes it, never creates it: for tools
        // that read beside a running game. Changes stay in memory.
        ReadOnly,
    };

    explicit SqlitePreferenceStore(const std::filesystem::path& file, Access access = Access::ReadWrite);
    ~SqlitePreferenceStore() override;

    bool isSaving() const override;

    // True while a connection that can write is open.
    bool isPersistent() const { return db_ != nullptr; }
    // The damaged file was moved aside, each under a name of its own.
    std::optional<int> recoveredValues() const override { return recovered_; }

protected:
    void recordChange(std::string_view key, std::optional<Value> value) override;
    void recordDeleteAll() override;
    // Writes every pending change in one transaction, outside a group.
    void flush() override;

private:
    void open();
    void openReadOnly();
    std::unique_ptr<SQLite::Database> openWritable() const;
    void load(SQLite::Database& db);
    // Makes a damaged file's readable values the fresh file's, in one write.
    void keepSalvaged(PreferenceRows::Salvage salvaged);
    static void checkIntact(SQLite::Database& db);
    bool startAfresh(const std::string& why);
    void failed(const std::string& why);
    bool tryLoadReadOnly(std::string& why);
    std::string pendingKeys() const;

    std::filesystem::path file_;
    Access access_;
    std::unique_ptr<SQLite::Database> db_;
    // Changes not yet on disk; nullopt deletes the key.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool clearPending_ = false;
    // True once a file damaged at a write was replaced this session.
    bool afresh_ = false;
    // The values on disk are known (read, or there is no file yet). Only
    // then may a change reach the file: a store that could not read it
    // would overwrite what it never saw.
    bool known_ = false;
    std::optional<int> recovered_;
    // The cause of the last failed write, "" once a write succeeds.
    std::string lastFailure_;
};

}  // namespace engine
