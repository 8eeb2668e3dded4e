/*
 * Checks which language codes Launcher accepts and where a started run keeps its preferences. The
 * start tests pass a temporary folder and a store factory, keep the game alive while they use
 * engine::prefs(), and then make sure that no database file has appeared in the folder.
 */
#include "app/Launcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/services/MemoryPreferenceStore.h"
#include "engine/services/TempFolder.h"
#include "library/Scripts/Components/DialogChangeLanguage.h"

namespace {

TEST(LauncherTest, LangTakesEveryLanguageOfTheDialogAndNothingElse) {
    // The codes come from the dialog's own rows, so a language added there is checked as well.
    // "EN" fails because case counts.
    for (const auto& row : DialogChangeLanguage::rows) EXPECT_TRUE(Launcher::isLanguage(std::string(row.code))) << row.code;
    for (const char* code : {"", "xx", "EN", "e", "english"}) EXPECT_FALSE(Launcher::isLanguage(code)) << code;
}

TEST(LauncherTest, AGivenPreferenceStoreIsTheRunsAndNoDatabaseIsMade) {
    septet_test::TempFolder folder;
    LaunchOptions options;
    options.dataDir = folder.path();
    options.access = LaunchOptions::Access::ReadOnlyTool;
    int made = 0;
    options.preferenceStore = [&made] {
        ++made;
        auto store = std::make_unique<engine::MemoryPreferenceStore>();
        // Reading this marker back through engine::prefs() proves that the run uses this very
        // store.
        store->setString("marker", "the browser's");
        return store;
    };
    auto game = Launcher::start(options);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(engine::prefs().getString("marker"), "the browser's");
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite"));
}

TEST(LauncherTest, AFactoryThatMakesNoStoreLeavesPreferencesInMemory) {
    septet_test::TempFolder folder;
    LaunchOptions options;
    options.dataDir = folder.path();
    options.access = LaunchOptions::Access::ReadOnlyTool;
    // The factory returns a null pointer. The start must still succeed, and the value written
    // below must read back without a file.
    options.preferenceStore = [] { return std::unique_ptr<engine::PreferenceStore>(); };
    auto game = Launcher::start(options);
    ASSERT_NE(game, nullptr);
    engine::prefs().setInt("coins", 5);
    EXPECT_EQ(engine::prefs().getInt("coins"), 5);
    EXPECT_FALSE(std::filesystem::exists(folder / "prefs.sqlite"));
}

}  // namespace
