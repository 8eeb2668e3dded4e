#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include "TempFolder.h"
#include "engine/core/Context.h"
#include "engine/services/PreferenceGroup.h"
#include "engine/services/SqlitePreferenceStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A group whose second key cannot be written leaves the file as it was:
// the first key, already written, is undone with it.
TEST(SqlitePreferenceGroupWriteTest, AGroupWhoseSecondKeyFailsLeavesNeitherKey) {
    ScopedContext scope;
    scope->setLog(std::make_unique<MemoryLogSink>());
    septet_test::TempFolder folder;
    const fs::path file = folder / "prefs.db";
    {
        SqlitePreferenceStore store(file);
        store.setInt("coins", 5);
        ASSERT_TRUE(store.isSaving());
        {
            // Keys are written in order: "rank" after "best".
            SQLite::Database other(file.string(), SQLite::OPEN_READWRITE);
            other.exec(
                "CREATE TRIGGER refuse_rank BEFORE INSERT ON prefs WHEN NEW.key = 'rank' "
                "BEGIN SELECT RAISE(ABORT, 'rank refused'); END");
        }
        {
            PreferenceGroup group(store);
            store.setInt("best", 7);
            store.setInt("rank", 2);
        }
        EXPECT_FALSE(store.isSaving());
        EXPECT_EQ(store.getInt("best"), 7) << "kept in memory";
    }
    SqlitePreferenceStore reopened(file);
    EXPECT_EQ(reopened.getInt("coins"), 5);
    EXPECT_FALSE(reopened.hasKey("best"));
    EXPECT_FALSE(reopened.hasKey("rank"));
}

}  // namespace
}  // namespace engine
