#include "engine/services/PreferenceRows.h"

#include <sqlite3.h>
#include <stdlib.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <set>
#include <system_error>

#include "engine/services/DataFolder.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// A copy of the file and its write-ahead log in a private folder, removed
// at the end: SQLite may then make its shared-memory file and replay the
// log there, whatever the data folder allows.
class PrivateCopy {
public:
    PrivateCopy(const fs::path& file, bool restore) {
        std::string pattern = (temporaryFolder() / "septet-salvage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return;
        folder_ = pattern;
        std::error_code ec;
        fs::copy_file(file, folder_ / "prefs.sqlite", ec);
        if (ec) return;
        if (restore) restoreLength(folder_ / "prefs.sqlite");
        fs::path log = file;
        log += "-wal";
        if (fs::is_regular_file(fs::symlink_status(log, ec))) fs::copy_file(log, folder_ / "prefs.sqlite-wal", ec);
        copy_ = folder_ / "prefs.sqlite";
    }
    ~PrivateCopy() {
        std::error_code ec;
        if (!folder_.empty()) fs::remove_all(folder_, ec);
    }
    PrivateCopy(const PrivateCopy&) = delete;
    PrivateCopy& operator=(const PrivateCopy&) = delete;
    const fs::path& path() const { return copy_; }

private:
    // A file cut short is given back its stated length, the missing pages
    // zero: SQLite refuses a file shorter than its header says, and so
    // would read none of the pages that are still there.
    static void restoreLength(const fs::path& copy) {
        std::ifstream in(copy, std::ios::binary);
        unsigned char header[100];
        if (!in.read(reinterpret_cast<char*>(header), sizeof header)) return;
        const std::uintmax_t pageSize = header[16] == 0 && header[17] == 1 ? 65536u : (header[16] << 8 | header[17]);
        const std::uintmax_t pages = static_cast<std::uintmax_t>(header[28]) << 24 | header[29] << 16 |
                                     header[30] << 8 | header[31];
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(copy, ec);
        // A stated length of at most 1 GB; past that the header is damaged.
        if (!ec && pageSize >= 512 && pages * pageSize > size && pages * pageSize <= (1u << 30))
            fs::resize_file(copy, pages * pageSize, ec);
    }

    fs::path folder_;
    fs::path copy_;
};

// Runs `sql` and takes its rows until the end or the first error.
template <class Row>
void eachRow(SQLite::Database& db, const char* sql, Row&& row) {
    try {
        SQLite::Statement query(db, sql);
        while (query.executeStep()) row(query);
    } catch (const std::exception&) {
        // What was read so far stays.
    }
}

}  // namespace

void PreferenceRows::take(MemoryPreferenceStore& values, const std::string& key, std::int64_t kind,
                          const SQLite::Column& value) {
    if (kind == KindInt && value.isInteger()) {
        const std::int64_t number = value.getInt64();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
            values.setInt(key, static_cast<int>(number));
    } else if (kind == KindFloat && value.isFloat()) {
        values.setFloat(key, static_cast<float>(value.getDouble()));
    } else if (kind == KindFloat && value.isNull()) {
        // sqlite keeps a NaN as NULL.
        values.setFloat(key, std::numeric_limits<float>::quiet_NaN());
    } else if (kind == KindString && value.isText()) {
        values.setString(key, value.getString());
    }
}

PreferenceRows::Salvage PreferenceRows::salvage(const fs::path& file) {
    Salvage result;
    const PrivateCopy copy(file, true);
    if (copy.path().empty()) return result;
    std::set<std::int64_t> rowsRead;
    try {
        SQLite::Database db(copy.path().string(), SQLite::OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
        auto takeRow = [&](SQLite::Statement& query) {
            const std::int64_t rowid = query.getColumn(0).getInt64();
            if (!rowsRead.insert(rowid).second) return;
            take(result.values, query.getColumn(1).getString(), query.getColumn(2).getInt64(), query.getColumn(3));
        };
        eachRow(db, "SELECT rowid, key, kind, value FROM prefs ORDER BY rowid", takeRow);
        eachRow(db, "SELECT rowid, key, kind, value FROM prefs ORDER BY rowid DESC", takeRow);
        // The key index reaches rows past a damaged page of the table.
        std::set<std::int64_t> indexed;
        auto note = [&](SQLite::Statement& query) { indexed.insert(query.getColumn(0).getInt64()); };
        eachRow(db, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key", note);
        eachRow(db, "SELECT rowid FROM prefs INDEXED BY sqlite_autoindex_prefs_1 ORDER BY key DESC", note);
        // Then each row by its number: those the index names, and every
        // number between the lowest and a little past the highest seen,
        // which reaches rows that lie between two damaged pages.
        std::set<std::int64_t> wanted = indexed;
        if (!rowsRead.empty() || !indexed.empty()) {
            std::int64_t low = std::numeric_limits<std::int64_t>::max();
            std::int64_t high = 0;
            for (const auto* seen : {&rowsRead, &indexed}) {
                if (seen->empty()) continue;
                low = std::min(low, *seen->begin());
                high = std::max(high, *seen->rbegin());
            }
            // A long-played file's numbers run far past its rows (each
            // change takes a new one); a hostile one's can run anywhere.
            constexpr std::int64_t maxLookups = 200'000;
            high = std::min(high + 1000, low + maxLookups);
            for (std::int64_t rowid = std::max<std::int64_t>(low - 1000, 1); rowid <= high; ++rowid)
                wanted.insert(rowid);
        }
        SQLite::Statement one(db, "SELECT rowid, key, kind, value FROM prefs WHERE rowid = ?1");
        // One read transaction for every lookup, not one (and its locks) each.
        db.exec("BEGIN");
        for (const std::int64_t rowid : wanted) {
            if (rowsRead.count(rowid)) continue;
            try {
                one.tryReset();
                one.bind(1, rowid);
                if (one.executeStep()) takeRow(one);
            } catch (const std::exception&) {
                // That row is lost; the next may not be.
            }
        }
    } catch (const std::exception&) {
        // Not even its schema can be read.
    }
    result.values.forEach([&](const std::string&, const MemoryPreferenceStore::Value&) { ++result.count; });
    return result;
}

bool PreferenceRows::readCopy(const fs::path& file, MemoryPreferenceStore& values, std::string& why) {
    const PrivateCopy copy(file, false);
    if (copy.path().empty()) {
        why = "cannot copy it to read it";
        return false;
    }
    try {
        SQLite::Database db(copy.path().string(), SQLite::OPEN_READONLY | SQLITE_OPEN_NOFOLLOW);
        SQLite::Statement query(db, "SELECT key, kind, value FROM prefs");
        while (query.executeStep())
            take(values, query.getColumn(0).getString(), query.getColumn(1).getInt64(), query.getColumn(2));
        return true;
    } catch (const std::exception& e) {
        why = e.what();
        values.deleteAll();
        return false;
    }
}

}  // namespace engine
