/*
 * Checks how the store works with KeptFiles, which holds a copy of the database outside the data
 * folder. The store brings the copy back when it opens and keeps a new one after each committed
 * change; the counters in ShelfKeptFiles show when that happens. Problems with the copy do not
 * fail the calls but wait in takeFailures().
 */
#include "library/Scripts/Plugins/GameService/LocalGameServiceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/services/TempFolder.h"
#include "library/Plugins/ShelfKeptFiles.h"

namespace fs = std::filesystem;
using septet_test::ShelfKeptFiles;

namespace {

class LocalGameServiceStoreTest : public ::testing::Test {
protected:
    septet_test::TempFolder temp;
    // Made from temp, so it must stay declared after it.
    const fs::path file = temp / "game_services.sqlite";
    std::shared_ptr<ShelfKeptFiles> kept = std::make_shared<ShelfKeptFiles>();
};

TEST_F(LocalGameServiceStoreTest, EachCommittedChangeIsKeptAndComesBackWithAnEmptyFolder) {
    {
        LocalGameServiceStore store(file, kept);
        EXPECT_FALSE(store.isPlayerRemembered());
        EXPECT_EQ(kept->broughtBack, 1);
        // The fresh file's tables.
        EXPECT_EQ(kept->keeps, 1);
        EXPECT_TRUE(store.rememberPlayer());
        EXPECT_TRUE(store.submitScore("total", 40));
        EXPECT_TRUE(store.setProgress("three", 50.0));
        // One keep for the new tables and one for each of the three changes make four; the reads
        // that follow must add none.
        EXPECT_EQ(kept->keeps, 4);
        store.bestScores();
        store.progress();
        store.isPlayerRemembered();
        EXPECT_EQ(kept->keeps, 4);
        EXPECT_TRUE(store.takeFailures().empty());
    }
    // The next session's data folder is empty.
    fs::remove(file);
    LocalGameServiceStore store(file, kept);
    EXPECT_TRUE(store.isPlayerRemembered());
    // Opening what came back changes nothing to keep.
    EXPECT_EQ(kept->keeps, 4);
    EXPECT_EQ(store.bestScores(), (std::map<std::string, std::int64_t>{{"total", 40}}));
    EXPECT_EQ(store.progress(), (std::map<std::string, double>{{"three", 50.0}}));
    EXPECT_TRUE(store.takeFailures().empty());
}

TEST_F(LocalGameServiceStoreTest, AChangeThatCannotBeKeptStandsThisSessionAndSaysWhy) {
    LocalGameServiceStore store(file, kept);
    // This read opens the store and keeps the new tables while keeping still works, so the one
    // failure expected below belongs to rememberPlayer alone.
    store.isPlayerRemembered();
    kept->keepFailure = "the storage is full";
    EXPECT_TRUE(store.rememberPlayer());
    EXPECT_TRUE(store.isPlayerRemembered());
    EXPECT_EQ(store.takeFailures(), std::vector<std::string>{"Game service: cannot keep the change (remember the player) "
                                                             "past this session: the storage is full"});
}

TEST_F(LocalGameServiceStoreTest, ACopyThatDoesNotComeBackIsReportedAndTheStoreStartsAfresh) {
    kept->bringBackFailure = "the stored copy is damaged";
    LocalGameServiceStore store(file, kept);
    // The failed copy counts as no data: the store opens empty, accepts changes, and reports the
    // reason once.
    EXPECT_FALSE(store.isPlayerRemembered());
    EXPECT_TRUE(store.rememberPlayer());
    EXPECT_EQ(store.takeFailures(), std::vector<std::string>{"Game service: the stored copy is damaged"});
}

}  // namespace
