/*
 * Exercises SqlitePreferenceStore on real database files. The usual path is to change values
 * through one store, let its scope close it, and read them back through a second store or a
 * separate SQLite connection, so that values held in memory cannot hide a write that never
 * happened. Failures are brought about for real: a lock held by another connection, a child
 * process killed or denied file growth, junk and damaged files. Where writing fails, the store
 * must still answer from memory, while isSaving or isPersistent turns false and the log, read
 * through LoggedContext, gets its entry.
 */
#include "engine/services/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <cmath>
#include <limits>

#include "TempFolder.h"
#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class SqlitePreferenceStoreTest : public testing::Test {
protected:
    septet_test::TempFolder folder;
    // Built from folder, so it must stay declared after it. It is only a path: no file exists
    // until a store or a test makes one.
    fs::path file = folder / "prefs.db";
};

// A context whose log the test can read.
struct LoggedContext {
    ScopedContext scope;
    // Not owned: the sink belongs to the context, and this pointer is good only while the sink
    // stays installed there.
    MemoryLogSink* log;
    LoggedContext() {
        auto sink = std::make_unique<MemoryLogSink>();
        // Taken before the move below, which leaves sink empty.
        log = sink.get();
        scope->setLog(std::move(sink));
    }
    std::size_t errors() const {
        std::size_t n = 0;
        for (const auto& entry : log->entries()) n += entry.level == LogLevel::Error;
        return n;
    }
};

TEST_F(SqlitePreferenceStoreTest, ValuesSurviveReopening) {
    {
        SqlitePreferenceStore store(file);
        ASSERT_TRUE(store.isPersistent());
        store.setInt("coins", 120);
        store.setInt("coins", 130);
        store.setInt("lowest", std::numeric_limits<int>::min());
        store.setFloat("volume", 0.1f);
        // SQLite turns a NaN bound as a REAL into NULL, so a float stored the plain way would not
        // come back as NaN.
        store.setFloat("broken", std::numeric_limits<float>::quiet_NaN());
        store.setString("language", "pt");
        store.setString("player", "Zoë 🦉");
        store.setString("empty", "");
        store.setInt("retyped", 1);
        // The key changes type. After reopening, getInt must give its default of -1, not the old
        // 1, so no trace of the integer may remain.
        store.setString("retyped", "text");
        store.setInt("gone", 1);
        store.deleteKey("gone");
    }
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.isPersistent());
    EXPECT_EQ(store.getInt("coins"), 130);
    EXPECT_EQ(store.getInt("lowest"), std::numeric_limits<int>::min());
    // Exact equality is right here: a float widened to double and narrowed again is the same
    // float.
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    // NaN is unequal to itself, so EXPECT_EQ could not pass.
    EXPECT_TRUE(std::isnan(store.getFloat("broken")));
    EXPECT_EQ(store.getString("language"), "pt");
    EXPECT_EQ(store.getString("player"), "Zoë 🦉");
    EXPECT_TRUE(store.hasKey("empty"));
    EXPECT_EQ(store.getInt("retyped", -1), -1);
    EXPECT_EQ(store.getString("retyped"), "text");
    EXPECT_FALSE(store.hasKey("gone"));
}

// The keys of a prefix, as stored and as changed since, in key order; a
// key that only starts like the prefix, or is the prefix cut short, is not
// among them.
TEST_F(SqlitePreferenceStoreTest, KeysStartingWithAPrefixAreListedInOrder) {
    {
        SqlitePreferenceStore store(file);
        for (const char* key : {"list_en_B", "list_en_A", "list_es_A", "list_e", "list_en_C"}) store.setString(key, "x");
    }
    SqlitePreferenceStore store(file);
    store.deleteKey("list_en_C");
    store.setInt("list_en_0", 1);
    // "0" sorts before "A", so the key added after reopening comes ahead of the stored ones, and
    // list_en_C, stored but deleted since, must be gone. The result merges the file's keys with
    // later changes.
    EXPECT_EQ(store.keysStartingWith("list_en_"), (std::vector<std::string>{"list_en_0", "list_en_A", "list_en_B"}));
    EXPECT_TRUE(store.keysStartingWith("nothing").empty());
}

TEST_F(SqlitePreferenceStoreTest, DeleteAllIsSaved) {
    {
        SqlitePreferenceStore store(file);
        store.setInt("a", 1);
        store.setString("b", "2");
        store.deleteAll();
        // Set after the clearing, so the order of the two must hold in the file: clearing last
        // would lose this key.
        store.setInt("after", 3);
    }
    SqlitePreferenceStore store(file);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_FALSE(store.hasKey("b"));
    EXPECT_EQ(store.getInt("after"), 3);
}

// Each setter must have reached the file when it returns: the child is
// killed without any chance to close the database.
TEST_F(SqlitePreferenceStoreTest, ValuesSurviveTheProcessBeingKilled) {
    // The child sends one byte through this pipe after its setters have returned. The parent waits
    // for it before killing, so the kill does not cut the writes short.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(ready[0]);
        char status = 'n';
        // No exception may leave the child, or it would carry on as a second copy of the test run;
        // the empty catch leads to _exit instead.
        try {
            SqlitePreferenceStore store(file);
            store.setInt("coins", 1234);
            store.setString("language", "pt");
            store.setFloat("volume", 0.3f);
            if (store.isPersistent()) status = 'y';
            ssize_t written = ::write(ready[1], &status, 1);
            (void)written;
            // Keeps the store in scope until the kill, so its destructor never runs and cannot do
            // the saving in place of the setters.
            for (;;) ::pause();
        } catch (...) {
        }
        ::_exit(1);
    }
    ::close(ready[1]);
    pollfd wait{ready[0], POLLIN, 0};
    char status = 0;
    // The 30 second limit turns a stuck child into a failed test. If the child ends early, read
    // returns 0, because the parent has closed its own write end, and that counts as no answer
    // too.
    bool answered = ::poll(&wait, 1, 30000) == 1 && ::read(ready[0], &status, 1) == 1;
    ::close(ready[0]);
    ::kill(child, SIGKILL);
    int exit = 0;
    // The child is reaped before the assertions on its answer, since a failed ASSERT leaves the
    // test at once.
    ASSERT_EQ(::waitpid(child, &exit, 0), child);
    ASSERT_TRUE(answered) << "the child did not get to write its values";
    ASSERT_EQ(status, 'y') << "the child's store was not persistent";
    ASSERT_TRUE(WIFSIGNALED(exit) && WTERMSIG(exit) == SIGKILL);

    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("coins"), 1234);
    EXPECT_EQ(store.getString("language"), "pt");
    EXPECT_EQ(store.getFloat("volume"), 0.3f);
}

// Keys are data, never part of the SQL: quotes, LIKE wildcards and
// non-ASCII text are keys like any other and do not collide.
TEST_F(SqlitePreferenceStoreTest, KeysWithQuotesWildcardsAndUnicodeArePlainKeys) {
    const std::string keys[] = {"it's", "say \"hi\"", "'); DROP TABLE prefs; --", "100%", "100", "a_c", "abc",
                                "ключ", "言葉", "", " padded "};
    {
        SqlitePreferenceStore store(file);
        // The values are index plus one, all different, so two keys sharing a row show as a wrong
        // number: "a_c" holds 6 and "abc" holds 7.
        for (std::size_t i = 0; i < std::size(keys); ++i) store.setInt(keys[i], static_cast<int>(i) + 1);
        // Taken as LIKE patterns, this key and the next would also delete "100", "a_c" and "abc".
        // "a%" was never stored, so deleting it must change nothing.
        store.deleteKey("100%");
        store.deleteKey("a%");
    }
    SqlitePreferenceStore store(file);
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        int expected = keys[i] == "100%" ? -1 : static_cast<int>(i) + 1;
        EXPECT_EQ(store.getInt(keys[i], -1), expected) << "key [" << keys[i] << "]";
    }
    EXPECT_FALSE(store.hasKey("a"));
}

TEST_F(SqlitePreferenceStoreTest, FileThatIsNotADatabaseIsMovedAside) {
    LoggedContext context;
    const std::string junk = "these are not the preferences you are looking for\n";
    folder.write("prefs.db", junk);
    {
        SqlitePreferenceStore store(file);
        EXPECT_TRUE(store.isPersistent());
        EXPECT_FALSE(store.hasKey("coins"));
        store.setInt("coins", 5);
    }
    EXPECT_EQ(septet_test::readFile(folder / "prefs.db.corrupt"), junk);
    // The whole recovery makes a single error entry, and the entry naming the copy tells where the
    // old content went.
    EXPECT_EQ(context.errors(), 1u);
    EXPECT_EQ(context.log->count("prefs.db.corrupt"), 1u);

    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_EQ(context.errors(), 1u);  // the fresh file opens cleanly
}

TEST_F(SqlitePreferenceStoreTest, UnusablePathsKeepValuesInMemory) {
    folder.write("plain-file", "x");
    fs::create_directories(folder / "a-folder");
    const fs::path paths[] = {
        folder / "plain-file" / "sub" / "prefs.db",  // its folder cannot be created
        folder / "a-folder",                         // a folder, not a file
    };
    for (const auto& path : paths) {
        // A new context for each path, so that the expected count of one error starts from zero.
        LoggedContext context;
        SqlitePreferenceStore store(path);
        EXPECT_FALSE(store.isPersistent()) << path;
        EXPECT_EQ(context.errors(), 1u) << path;
        store.setInt("coins", 7);
        store.setString("language", "fr");
        EXPECT_EQ(store.getInt("coins"), 7);
        EXPECT_EQ(store.getString("language"), "fr");
        EXPECT_EQ(context.errors(), 1u) << "writes in memory are not errors";
    }
    // Unlike a junk file, a folder found at the path is not moved aside.
    EXPECT_TRUE(fs::is_directory(folder / "a-folder"));
}

TEST_F(SqlitePreferenceStoreTest, FailedWriteIsLoggedAndTheValueKept) {
    LoggedContext context;
    SqlitePreferenceStore store(file);
    store.setInt("coins", 1);

    // Another connection holds the write lock for longer than the store waits.
    SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
    other.exec("BEGIN EXCLUSIVE");
    // Returns once the store gives up waiting for the lock. The caller sees no exception; 2 is
    // then held in memory only.
    store.setInt("coins", 2);
    other.exec("ROLLBACK");

    EXPECT_EQ(store.getInt("coins"), 2);
    // Still false although the lock is gone: reading does not retry the write, only a later change
    // does.
    EXPECT_FALSE(store.isPersistent());
    EXPECT_EQ(context.errors(), 1u);
    EXPECT_EQ(context.log->count("coins"), 1u);
}

// What another connection finds in the file: the value of key, or -1.
int storedInt(const fs::path& file, const std::string& key) {
    // A separate connection sees committed data only, neither the store's memory nor a transaction
    // still open.
    SQLite::Database db(file.string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(db, "SELECT value FROM prefs WHERE key = ?1");
    query.bind(1, key);
    // The -1 means a missing row, so the tests using this store positive numbers. SQLite counts
    // parameters from 1 but columns from 0.
    return query.executeStep() ? query.getColumn(0).getInt() : -1;
}

// The changes of one group reach the file in one transaction, when the
// outermost group ends: a kill in between keeps none of them.
TEST_F(SqlitePreferenceStoreTest, AGroupIsWrittenWholeAtItsEnd) {
    SqlitePreferenceStore store(file);
    // Outside a group a change is written at once; this 1 is what the file must still show while
    // the group is open.
    store.setInt("words", 1);
    {
        PreferenceGroup group(store);
        store.setInt("words", 2);
        {
            PreferenceGroup inner(store);
            store.setInt("score", 51);
        }
        EXPECT_EQ(store.getInt("score"), 51);
        EXPECT_EQ(storedInt(file, "words"), 1) << "written before the group ended";
        EXPECT_EQ(storedInt(file, "score"), -1) << "written when the inner group ended";
        // False here without any failure: changes waiting for their group to end count as not
        // saved.
        EXPECT_FALSE(store.isSaving());
    }
    EXPECT_EQ(storedInt(file, "words"), 2);
    EXPECT_EQ(storedInt(file, "score"), 51);
    EXPECT_TRUE(store.isSaving());
}

TEST_F(SqlitePreferenceStoreTest, AFailedWriteIsKeptAndRetriedAtTheNextChange) {
    LoggedContext context;
    SqlitePreferenceStore store(file);
    store.setInt("coins", 1);
    {
        SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
        other.exec("BEGIN EXCLUSIVE");
        store.setInt("coins", 2);
        store.setString("word", "casa");
        other.exec("ROLLBACK");
    }
    EXPECT_FALSE(store.isSaving());
    EXPECT_EQ(context.errors(), 1u) << "the same failure is logged once";

    // A change to any key is the occasion to retry: this one takes the waiting coins and word to
    // the file with it.
    store.setInt("unrelated", 3);
    EXPECT_TRUE(store.isSaving());
    EXPECT_EQ(context.log->count("saved again"), 1u);
    // Opened while the first store is still alive, so the values must have been written by the
    // retry and not at closing.
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("coins"), 2);
    EXPECT_EQ(reopened.getString("word"), "casa");
    EXPECT_EQ(reopened.getInt("unrelated"), 3);
}

TEST_F(SqlitePreferenceStoreTest, AnEmptyFileIsMovedAsideLikeADamagedOne) {
    LoggedContext context;
    // SQLite opens a zero-byte file as a new, empty database without an error, so the store has to
    // notice the lost content by itself.
    folder.write("prefs.db", "");
    SqlitePreferenceStore store(file);
    EXPECT_TRUE(store.isSaving());
    EXPECT_TRUE(fs::exists(folder / "prefs.db.corrupt"));
    EXPECT_EQ(context.log->count("is empty (0 bytes)"), 1u);
}

// A full disk, in a child whose files may not grow (RLIMIT_FSIZE, which
// holds for root too): what is stored is read, nothing is saved, and once
// the disk has room again the changes kept in memory are written.
TEST_F(SqlitePreferenceStoreTest, AFullDiskAtOpenReadsWhatIsStoredAndSavesLater) {
    {
        SqlitePreferenceStore store(file);
        store.setInt("coins", 77);
        store.setString("IDIOMA", "en");
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        // With SIGXFSZ ignored, a write past the limit fails with EFBIG instead of ending the
        // child.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        // Only the soft limit drops to 0. Keeping the hard limit lets the child raise the soft one
        // again later without privileges.
        const rlimit full{0, limit.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &full);
        // Expectations failing in the child would not reach the parent's results, so each failed
        // check adds one and the sum travels back as the exit status. Six checks fit easily in its
        // 8 bits.
        int faults = 0;
        {
            // This block ends before _exit, which runs no destructors, so the store is closed in
            // the normal way.
            ScopedContext scope;
            SqlitePreferenceStore store(file);
            faults += store.getInt("coins") != 77;
            faults += store.getString("IDIOMA") != "en";
            // Already false before any change: the store learns at open that it cannot write.
            faults += store.isSaving();
            store.setInt("coins", 57);
            faults += store.isSaving();
            faults += store.getInt("coins") != 57;
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // There is room again, and this change also carries the waiting coins, 57, which the
            // parent looks for below.
            store.setInt("hints", 1);
            faults += !store.isSaving();
        }
        ::_exit(faults);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // The exit status means something only after a normal exit, so this comes first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "checks that failed in the child";
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("coins"), 57);
    EXPECT_EQ(store.getInt("hints"), 1);
}

TEST_F(SqlitePreferenceStoreTest, AReadOnlyStoreNeverWritesNorCreates) {
    {
        SqlitePreferenceStore missing(file, SqlitePreferenceStore::Access::ReadOnly);
        missing.setInt("coins", 5);
        EXPECT_EQ(missing.getInt("coins"), 5);
    }
    // Looked at after the store has closed, so a file made at closing would be caught as well.
    EXPECT_FALSE(fs::exists(file));
    {
        SqlitePreferenceStore store(file);
        store.setInt("coins", 9);
    }
    SqlitePreferenceStore reader(file, SqlitePreferenceStore::Access::ReadOnly);
    EXPECT_EQ(reader.getInt("coins"), 9);
    reader.setInt("coins", 1);
    // The reader took the 1 in its own memory; the file keeps the 9.
    EXPECT_EQ(storedInt(file, "coins"), 9);
}

// Found by the preference-file fuzzer: a file that reads well but whose
// first write fails, damaged where the reads never go.
TEST_F(SqlitePreferenceStoreTest, AFileDamagedWhereReadsDoNotGoIsMovedAside) {
    LoggedContext context;
    // Works on a copy, so the corpus file itself is never moved or rewritten.
    fs::copy_file(fs::path(SEPTET_SOURCE_DIR) / "fuzz/corpus/PreferenceFileFuzzer/damaged-page", file);
    {
        SqlitePreferenceStore store(file);
        store.setInt("coins", 42);
        // True right after the change: the fresh file is in use without another change or a
        // reopening.
        EXPECT_TRUE(store.isSaving());
    }
    EXPECT_TRUE(fs::exists(folder / "prefs.db.corrupt"));
    EXPECT_EQ(context.log->count("damaged: "), 1u);
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("coins"), 42);
}

// Found by the preference-file fuzzer too: a file that passes the check at
// open and fails at the first write. It is set aside then, and every value
// goes to a fresh file.
TEST_F(SqlitePreferenceStoreTest, AFileFoundDamagedByAWriteIsReplacedWithEveryValue) {
    LoggedContext context;
    fs::copy_file(fs::path(SEPTET_SOURCE_DIR) / "fuzz/corpus/PreferenceFileFuzzer/damaged-at-write", file);
    {
        SqlitePreferenceStore store(file);
        // The change that uncovers the damage must itself reach the fresh file, not only those
        // after it.
        store.setInt("game_coins", 42);
        store.setString("IDIOMA", "pt");
        EXPECT_TRUE(store.isSaving());
    }
    EXPECT_TRUE(fs::exists(folder / "prefs.db.corrupt"));
    // Once for two setters: after the replacement, the second one is an ordinary write.
    EXPECT_EQ(context.log->count("saved every value in a fresh file"), 1u);
    SqlitePreferenceStore store(file);
    EXPECT_EQ(store.getInt("game_coins"), 42);
    EXPECT_EQ(store.getString("IDIOMA"), "pt");
}

}  // namespace
}  // namespace engine
