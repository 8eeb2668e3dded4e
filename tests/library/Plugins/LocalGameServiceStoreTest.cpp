/*
 * Checks that the game service store keeps a copy of its database through KeptFiles and recovers
 * from it. ShelfKeptFiles plays the outside storage in memory: keep() reads the file onto a shelf
 * and bringBack() writes it out again. A store is opened, changed and closed, its file is removed,
 * and a second store must find the same data. The two failure texts let a test break either
 * direction, and takeFailures() shows what the store makes of it.
 */
#include "library/Scripts/Plugins/LocalGameServiceStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "engine/services/KeptFiles.h"
#include "engine/services/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Files kept apart from the folder, as the page keeps them in its storage;
// a reason set here is what the next call answers.
class ShelfKeptFiles : public engine::KeptFiles {
public:
    std::string bringBack(const fs::path& file) override {
        ++broughtBack;
        // The call is counted before this return, so broughtBack and keeps are numbers of attempts
        // and include the failed ones.
        if (!bringBackFailure.empty()) return bringBackFailure;
        // A file already in the folder wins over the shelf's copy, and having no copy is no
        // failure: both give the empty answer that means success.
        if (fs::exists(file) || !shelf.count(file)) return {};
        std::ofstream(file, std::ios::binary) << shelf[file];
        return {};
    }
    std::string keep(const fs::path& file) override {
        ++keeps;
        if (!keepFailure.empty()) return keepFailure;
        // Read and written in binary, since a database must come back byte for byte.
        std::ifstream in(file, std::ios::binary);
        shelf[file] = std::string(std::istreambuf_iterator<char>(in), {});
        return {};
    }

    std::map<fs::path, std::string> shelf;
    // Empty means the call works. A text set here stays in force for later calls until the test
    // clears it.
    std::string bringBackFailure;
    std::string keepFailure;
    int broughtBack = 0;
    int keeps = 0;
};

class LocalGameServiceStoreTest : public ::testing::Test {
protected:
    septet_test::TempFolder temp;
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
        // One keep for the tables and three for the changes; the reads below leave the number at
        // four.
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
    EXPECT_EQ(store.bestScores(), (std::map<std::string, std::int64_t>{{"total", 40}}));
    EXPECT_EQ(store.progress(), (std::map<std::string, double>{{"three", 50.0}}));
    EXPECT_TRUE(store.takeFailures().empty());
}

TEST_F(LocalGameServiceStoreTest, AChangeThatCannotBeKeptStandsThisSessionAndSaysWhy) {
    LocalGameServiceStore store(file, kept);
    // Opens the store while keeping still works. Otherwise the new tables could not be kept
    // either, and more than the one expected failure might be reported.
    store.isPlayerRemembered();
    kept->keepFailure = "the storage is full";
    EXPECT_TRUE(store.rememberPlayer());
    // The change is in the local file, so it holds for this session even though its copy failed.
    EXPECT_TRUE(store.isPlayerRemembered());
    EXPECT_EQ(store.takeFailures(), std::vector<std::string>{"Game service: cannot keep the change (remember the player) "
                                                             "past this session: the storage is full"});
}

TEST_F(LocalGameServiceStoreTest, ACopyThatDoesNotComeBackIsReportedAndTheStoreStartsAfresh) {
    // Set before the store is used, because the copy is asked for when the store opens.
    kept->bringBackFailure = "the stored copy is damaged";
    LocalGameServiceStore store(file, kept);
    EXPECT_FALSE(store.isPlayerRemembered());
    EXPECT_TRUE(store.rememberPlayer());
    EXPECT_EQ(store.takeFailures(), std::vector<std::string>{"Game service: the stored copy is damaged"});
}

}  // namespace
