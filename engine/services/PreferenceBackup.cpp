/*
 * Copies an open preference database to a backup beside it, and later fills gaps in salvaged
 * values from that backup. make has copyInto write the whole copy under a temporary name and
 * renames it only on success, so a failed copy leaves the old backup in place. fillFrom reads the
 * backup through the same salvage code that serves damaged files.
 */
#include "engine/services/PreferenceBackup.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <SQLiteCpp/Database.h>

#include <cstdio>
#include <memory>
#include <system_error>
#include <variant>

#include "engine/services/RegularFile.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

#ifdef SQLITE_OPEN_NOFOLLOW
constexpr int kNoFollow = SQLITE_OPEN_NOFOLLOW;
#else
constexpr int kNoFollow = 0;
#endif

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

std::string copyInto(sqlite3* from, const fs::path& to) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(to.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | kNoFollow, nullptr);
    // SQLite can hand back a handle even when the open fails, so it is owned before the result is
    // checked. The message is copied into the returned string before the handle closes.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (opened != SQLITE_OK) return raw ? sqlite3_errmsg(raw) : sqlite3_errstr(opened);
    // A copy of one step leaves no journal, and is synced at its commit.
    sqlite3_exec(db.get(), "PRAGMA journal_mode=OFF; PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = sqlite3_backup_init(db.get(), "main", from, "main");
    if (!backup) return sqlite3_errmsg(db.get());
    // A page count of -1 copies the whole database in this one step. The finish call must follow
    // whatever the step returned, since it frees the backup object.
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    if (stepped != SQLITE_DONE) return sqlite3_errstr(stepped);
    if (finished != SQLITE_OK) return sqlite3_errmsg(db.get());
    return "";
}

}  // namespace

// For "prefs" this gives "prefs.backup", and make writes to "prefs.backup-new" first. All three
// share a folder, so the rename stays within it.
fs::path PreferenceBackup::pathOf(const fs::path& file) { return fs::path(file.string() + ".backup"); }

std::string PreferenceBackup::make(SQLite::Database& from, const fs::path& file) {
    const fs::path backup = pathOf(file);
    const fs::path fresh(backup.string() + "-new");
    std::error_code ec;
    // What a stopped copy left, or anything planted there (a link itself
    // is removed, never what it names).
    fs::remove(fresh, ec);
    if (std::string why = RegularFile::databaseRefusal(fresh); !why.empty()) return why;
    if (std::string why = copyInto(from.getHandle(), fresh); !why.empty()) {
        fs::remove(fresh, ec);
        return why;
    }
    // A folder at the backup's name is not replaced; a link is, not followed.
    fs::rename(fresh, backup, ec);
    if (ec) {
        fs::remove(fresh, ec);
        return "cannot rename the copy: " + ec.message();
    }
    // Syncing the folder makes the rename itself last through a power loss. A bare file name has
    // an empty parent path, so "." is opened instead. The backup counts as made even when the
    // folder cannot be opened.
    if (const int folder = ::open(backup.parent_path().empty() ? "." : backup.parent_path().c_str(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return "";
}

int PreferenceBackup::fillFrom(const fs::path& file, PreferenceRows::Salvage& salvaged) {
    const fs::path backup = pathOf(file);
    std::error_code ec;
    // Looks at the name itself, so a link there, like a missing backup, adds nothing.
    if (!fs::is_regular_file(fs::symlink_status(backup, ec))) return 0;
    const PreferenceRows::Salvage kept = PreferenceRows::salvage(backup);
    int added = 0;
    kept.values.forEach([&](const std::string& key, const MemoryPreferenceStore::Value& value) {
        if (salvaged.values.hasKey(key)) return;
        if (const int* number = std::get_if<int>(&value))
            salvaged.values.setInt(key, *number);
        else if (const float* real = std::get_if<float>(&value))
            salvaged.values.setFloat(key, *real);
        else
            salvaged.values.setString(key, std::get<std::string>(value));
        ++added;
    });
    // Keeps the count in step with the values: 5 salvaged and 2 added make 7, and 2 is returned.
    salvaged.count += added;
    return added;
}

}  // namespace engine
