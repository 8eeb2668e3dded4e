// A damaged preference file: every row SQLite can still read comes back in
// the fresh file, and each damaged copy is kept under a name of its own.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <fstream>
#include <map>
#include <random>

#include "TempFolder.h"
#include "engine/services/PreferenceBackup.h"
#include "engine/services/PreferenceRows.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A player's file after a while: coins, a language, the found words and
// scores of sixty levels in three languages, rewritten as words were
// found, and a long message record that came in along the way.
void fillLikeAPlayer(SqlitePreferenceStore& store) {
    store.setInt("game_coins", 250);
    store.setString("IDIOMA", "pt");
    for (int round = 1; round <= 3; ++round) {
        for (const char* language : {"pt", "en", "es"}) {
            for (int level = 0; level < 20; ++level) {
                std::string words;
                for (int w = 0; w < 4 * round; ++w) words += (w ? ", " : "") + std::string("WORD") + std::to_string(w);
                const std::string suffix = std::string(language) + "_" + std::to_string(level);
                store.setString("wordsPlayer_" + suffix, words);
                store.setInt("score_" + suffix, round * level);
            }
        }
        if (round == 1) store.setString("text_information2", "~2;m-1;3;games.other;Try it;img;" + std::string(30000, 'Q'));
    }
    store.setInt("game_coins", 370);
    store.setFloat("ComponentSoss", 0.5f);
}

// What SQLite still reads from `file`, row by row: each key of the original
// looked up by its own row number, on a copy so that the file stays as it is.
std::map<std::string, MemoryPreferenceStore::Value> readableRows(const fs::path& file,
                                                                 const std::map<std::string, std::int64_t>& rowids,
                                                                 const fs::path& scratch) {
    fs::remove_all(scratch);
    fs::create_directories(scratch);
    // A file cut short is read at its stated length, the missing pages
    // zero; SQLite refuses the whole file otherwise.
    std::string copy = septet_test::readFile(file);
    if (copy.size() >= 100) {
        const auto byteAt = [&](std::size_t i) { return static_cast<std::size_t>(static_cast<unsigned char>(copy[i])); };
        const std::size_t pageSize = byteAt(16) << 8 | byteAt(17);
        const std::size_t pages = byteAt(28) << 24 | byteAt(29) << 16 | byteAt(30) << 8 | byteAt(31);
        if (pageSize * pages > copy.size() && pages < 100000) copy.resize(pageSize * pages, '\0');
    }
    std::ofstream(scratch / "copy.sqlite", std::ios::binary) << copy;
    std::map<std::string, MemoryPreferenceStore::Value> rows;
    try {
        SQLite::Database db((scratch / "copy.sqlite").string(), SQLite::OPEN_READONLY);
        for (const auto& [key, rowid] : rowids) {
            try {
                SQLite::Statement one(db, "SELECT key, kind, value FROM prefs WHERE rowid = ?1");
                one.bind(1, rowid);
                if (!one.executeStep() || one.getColumn(0).getString() != key) continue;
                MemoryPreferenceStore value;
                PreferenceRows::take(value, key, one.getColumn(1).getInt64(), one.getColumn(2));
                value.forEach([&](const std::string& k, const MemoryPreferenceStore::Value& v) { rows.emplace(k, v); });
            } catch (const std::exception&) {
            }
        }
    } catch (const std::exception&) {
    }
    return rows;
}

class SqlitePreferenceSalvageTest : public testing::Test {
protected:
    septet_test::TempFolder folder;
    fs::path original = folder / "original.sqlite";
    std::map<std::string, std::int64_t> rowids;
    std::string bytes;

    void SetUp() override {
        {
            SqlitePreferenceStore store(original);
            fillLikeAPlayer(store);
        }
        SQLite::Database db(original.string(), SQLite::OPEN_READONLY);
        SQLite::Statement all(db, "SELECT key, rowid FROM prefs");
        while (all.executeStep()) rowids[all.getColumn(0).getString()] = all.getColumn(1).getInt64();
        ASSERT_EQ(rowids.size(), 124u);
        bytes = septet_test::readFile(original);
        ASSERT_GT(bytes.size(), 40000u);
    }

    // Opens a store on `damaged` and checks that it holds every row SQLite
    // could still read from it, with the value read.
    // True when the store found the file damaged and salvaged it.
    bool expectEveryReadableRowKept(const std::string& damaged, const std::string& label) {
        const fs::path data = folder / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path file = data / "prefs.sqlite";
        std::ofstream(file, std::ios::binary) << damaged;
        const auto readable = readableRows(file, rowids, folder / "scratch");
        SqlitePreferenceStore store(file);
        for (const auto& [key, value] : readable) {
            if (const int* number = std::get_if<int>(&value)) {
                EXPECT_EQ(store.getInt(key, -1), *number) << label << " " << key;
            } else if (const float* real = std::get_if<float>(&value)) {
                EXPECT_EQ(store.getFloat(key, -1), *real) << label << " " << key;
            } else {
                EXPECT_EQ(store.getString(key, "(lost)"), std::get<std::string>(value)) << label << " " << key;
            }
        }
        if (store.recoveredValues()) {
            EXPECT_GE(*store.recoveredValues(), static_cast<int>(readable.size())) << label;
            EXPECT_EQ(septet_test::readFile(data / "prefs.sqlite.corrupt"), damaged) << label << ": the copy is kept";
        }
        // What came back is on disk, not only in memory.
        SqlitePreferenceStore again(file);
        for (const auto& [key, value] : readable) EXPECT_TRUE(again.hasKey(key)) << label << " " << key;
        recovered += static_cast<int>(readable.size());
        return store.recoveredValues().has_value();
    }

    int recovered = 0;
};

TEST_F(SqlitePreferenceSalvageTest, ATruncatedFileKeepsEveryRowStillReadable) {
    const std::size_t sizes[] = {15, 20480, bytes.size() / 2, bytes.size() * 3 / 4, bytes.size() - 100};
    for (const std::size_t size : sizes) expectEveryReadableRowKept(bytes.substr(0, size), "cut at " + std::to_string(size));
    EXPECT_GT(recovered, 124) << "the truncations past the first pages leave rows to recover";
}

TEST_F(SqlitePreferenceSalvageTest, BitFlipsKeepEveryRowStillReadable) {
    // The flips go into the table's and the index's pages (their first
    // byte names the kind of page), where they break the structure rather
    // than only a value.
    std::vector<std::size_t> treePages;
    for (std::size_t page = 1; page * 4096 < bytes.size(); ++page) {
        const auto kind = static_cast<unsigned char>(bytes[page * 4096]);
        if (kind == 0x02 || kind == 0x05 || kind == 0x0a || kind == 0x0d) treePages.push_back(page);
    }
    ASSERT_GE(treePages.size(), 3u);
    std::mt19937 random(20270104);
    int salvaged = 0;
    for (int set = 0; set < 20; ++set) {
        std::string damaged = bytes;
        for (int flip = 0; flip < 6; ++flip) {
            const std::size_t page = treePages[random() % treePages.size()];
            damaged[page * 4096 + random() % 4096] ^= static_cast<char>(1 << (random() % 8));
        }
        salvaged += expectEveryReadableRowKept(damaged, "flip set " + std::to_string(set));
    }
    EXPECT_GT(salvaged, 0) << "some flip sets are found damaged, and salvaged";
    EXPECT_GT(recovered, 20 * 100);
}

TEST_F(SqlitePreferenceSalvageTest, EachDamagedCopyKeepsANameOfItsOwn) {
    const fs::path file = folder / "prefs.sqlite";
    for (int round = 1; round <= 3; ++round) {
        std::ofstream(file, std::ios::binary) << "not a database, round " << round << std::string(5000, '!');
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.isPersistent());
    }
    EXPECT_EQ(septet_test::readFile(folder / "prefs.sqlite.corrupt").substr(0, 29), "not a database, round 1!!!!!!");
    EXPECT_EQ(septet_test::readFile(folder / "prefs.sqlite.corrupt-2").substr(0, 23), "not a database, round 2");
    EXPECT_EQ(septet_test::readFile(folder / "prefs.sqlite.corrupt-3").substr(0, 23), "not a database, round 3");
}

TEST_F(SqlitePreferenceSalvageTest, AWriteAheadLogWithoutItsSharedMemoryIsReadAsItStands) {
    // A store whose last changes are still in its log: a connection that
    // never checkpoints holds it open while the files are copied, without
    // the shared-memory file, as a read-only folder would have them.
    const fs::path live = folder / "live" / "prefs.sqlite";
    fs::create_directories(live.parent_path());
    fs::copy_file(original, live);
    SQLite::Database writer(live.string(), SQLite::OPEN_READWRITE);
    writer.exec("PRAGMA journal_mode=WAL");
    writer.exec("PRAGMA wal_autocheckpoint=0");
    writer.exec("UPDATE prefs SET value = 999 WHERE key = 'game_coins'");
    writer.exec("INSERT INTO prefs(key, kind, value) VALUES('only_in_the_log', 2, 'late')");
    fs::path log = live;
    log += "-wal";
    ASSERT_GT(fs::file_size(log), 0u);
    const fs::path copy = folder / "copy" / "prefs.sqlite";
    fs::create_directories(copy.parent_path());
    fs::copy_file(live, copy);
    fs::copy_file(log, fs::path(copy.string() + "-wal"));

    MemoryPreferenceStore values;
    std::string why;
    ASSERT_TRUE(PreferenceRows::readCopy(copy, values, why)) << why;
    EXPECT_EQ(values.getInt("game_coins"), 999);
    EXPECT_EQ(values.getString("only_in_the_log"), "late");
    EXPECT_EQ(values.getString("IDIOMA"), "pt");
    EXPECT_FALSE(fs::exists(copy.string() + "-shm")) << "the folder read is left as it was";
}

// A file damaged beyond reading comes back from the backup the last clean
// open made, with every key and value it held.
TEST_F(SqlitePreferenceSalvageTest, AFileDamagedBeyondReadingComesBackFromItsBackup) {
    const std::pair<const char*, std::string> damages[] = {
        {"cut at 15 bytes", bytes.substr(0, 15)},
        {"0 bytes", ""},
        {"not a database", std::string(bytes.size(), 'x')},
    };
    const SqlitePreferenceStore player(original, SqlitePreferenceStore::Access::ReadOnly);
    const std::vector<std::string> keys = player.keysStartingWith("");
    ASSERT_EQ(keys.size(), 124u);
    for (const auto& [what, damaged] : damages) {
        const fs::path data = folder / "data";
        fs::remove_all(data);
        fs::create_directories(data);
        const fs::path file = data / "prefs.sqlite";
        fs::copy_file(original, file);
        { SqlitePreferenceStore clean(file); }
        ASSERT_TRUE(fs::is_regular_file(PreferenceBackup::pathOf(file))) << what;
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

        SqlitePreferenceStore store(file);
        EXPECT_EQ(store.recoveredValues(), std::optional<int>(124)) << what;
        SqlitePreferenceStore again(file);
        for (const std::string& key : keys) {
            EXPECT_TRUE(again.hasKey(key)) << what << " " << key;
            EXPECT_EQ(again.getString(key, "(none)"), player.getString(key, "(none)")) << what << " " << key;
            EXPECT_EQ(again.getInt(key, -1), player.getInt(key, -1)) << what << " " << key;
            EXPECT_EQ(again.getFloat(key, -1), player.getFloat(key, -1)) << what << " " << key;
        }
    }
}

// What the damaged file still gives is newer than the backup: it wins, and
// the backup gives the rest.
TEST_F(SqlitePreferenceSalvageTest, AValueReadFromTheDamagedFileBeatsTheBackup) {
    const fs::path file = folder / "small" / "prefs.sqlite";
    fs::create_directories(file.parent_path());
    {
        SqlitePreferenceStore store(file);
        store.setInt("game_coins", 370);
        store.setString("IDIOMA", "pt");
    }
    {
        SqlitePreferenceStore store(file);  // backs up coins 370
        store.setInt("game_coins", 999);
        store.deleteKey("IDIOMA");
    }
    // The key index (the third page) is broken; the table still reads.
    std::string damaged = septet_test::readFile(file);
    ASSERT_GE(damaged.size(), 3u * 4096);
    std::fill(damaged.begin() + 2 * 4096, damaged.begin() + 3 * 4096, '\x7f');
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

    SqlitePreferenceStore store(file);
    ASSERT_TRUE(store.recoveredValues().has_value()) << "the damage is found";
    EXPECT_EQ(store.getInt("game_coins"), 999);
    EXPECT_EQ(store.getString("IDIOMA"), "pt") << "a key the damaged file lacks comes from the backup";
}

// A link or a FIFO planted at the backup's names is never followed nor
// waited on: the backup is made in its place, and a damaged file never
// takes another store's values through a link.
TEST_F(SqlitePreferenceSalvageTest, APlantedBackupIsNeverFollowed) {
    const std::string victim = septet_test::readFile(original);
    for (const char* suffix : {".backup", ".backup-new"}) {
        for (const bool link : {true, false}) {
            const std::string what = std::string(link ? "a link at " : "a FIFO at ") + suffix;
            const fs::path data = folder / "planted";
            fs::remove_all(data);
            fs::create_directories(data);
            const fs::path file = data / "prefs.sqlite";
            fs::copy_file(original, file);
            const fs::path planted(file.string() + suffix);
            if (link)
                fs::create_symlink(original, planted);
            else
                ASSERT_EQ(::mkfifo(planted.c_str(), 0600), 0) << what;
            { SqlitePreferenceStore store(file); }
            EXPECT_EQ(septet_test::readFile(original), victim) << what;
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(PreferenceBackup::pathOf(file)))) << what;
        }
    }
    const fs::path data = folder / "linked";
    fs::create_directories(data);
    const fs::path file = data / "prefs.sqlite";
    std::ofstream(file, std::ios::binary) << std::string(8192, 'x');
    fs::create_symlink(original, PreferenceBackup::pathOf(file));
    SqlitePreferenceStore store(file);
    EXPECT_FALSE(store.hasKey("IDIOMA")) << "a value came through the link";
}

}  // namespace
}  // namespace engine
