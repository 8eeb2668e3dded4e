// The board on real dictionaries: a small one made by the test, and the
// game's English resources when they have been built.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/BDD/DictionaryFixture.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/Dovuv/BoardScreenFixture.h"
#include "game/Scripts/Dovuv/CanvasGameLetra.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/NivellsPredefinits.h"
#include "library/Scripts/Coins/CoinsHelper.h"

namespace {

// An output stream does not create missing folders, so the parents are made first. Binary mode
// keeps the text's line ends as they are on every platform.
void writeFile(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class CanvasGameLetraDictionaryTest : public DictionaryFixture {
protected:
    void SetUp() override {
        DictionaryFixture::SetUp();
        engine::ctx().provide<GameServicePlatform>(std::make_shared<RecordingGameService>());
        GameScreens::registerAll(engine::world());
    }

    // Call it before open(), so that the board finds its texts and levels in the new folder.
    void useAssets(const std::filesystem::path& folder) {
        scope_->setResources(std::make_unique<engine::FolderResources>(folder));
    }
    // The scene takes no arguments: mode and level reach the board through GamePref, so both are
    // saved before loading. The load is then applied and one tick run before a test looks at the
    // board.
    static void open(int nivell) {
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(nivell);
        engine::world().loadScene("LetraGameScene");
        engine::world().applyPendingChanges();
        BoardScreenFixture::tick();
    }
    using F = BoardScreenFixture;
};

// RATS has four letters and the required R, so only its absence from the two-word dictionary can
// turn it down. The pause after ARTS has to pass before the second answer.
TEST_F(CanvasGameLetraDictionaryTest, AnswersAreJudgedOnTheInstalledDictionary) {
    writeFile(assets() / "string.txt", BoardScreenFixture::strings);
    writeFile(assets() / "dics" / "en.txt", BoardScreenFixture::englishLevels);
    useLanguage("en");
    makeDictionary("EN", {"ARTS", "STAR"});
    open(0);

    F::answer("ARTS");
    EXPECT_EQ(F::message(), "");
    EXPECT_EQ(F::counter(), "1 / 4");
    F::runFor(1.5f);
    F::answer("RATS");
    EXPECT_EQ(F::message(), "NOT IN THE WORD LIST");
}

TEST_F(CanvasGameLetraDictionaryTest, AnUnusableDictionaryIsReportedAndInstalledAgainLater) {
    writeFile(assets() / "string.txt", BoardScreenFixture::strings);
    writeFile(assets() / "dics" / "en.txt", BoardScreenFixture::englishLevels);
    useLanguage("en");
    makeArchive("EN.zip", {{"EN.rar", "this is not a database"}});
    open(0);

    F::answer("STAR");
    EXPECT_EQ(F::message(), "THE DICTIONARY COULD NOT BE LOADED");
    F::runFor(1.5f);
    EXPECT_EQ(F::message(), "");
    EXPECT_TRUE(F::interactable("Canvas/ButtonAnswer"));

    // The board stays open while a good archive takes the bad one's place. The same word is then
    // accepted, so the first failure must not be remembered.
    makeDictionary("EN", {"ARTS", "STAR"});
    F::answer("STAR");
    EXPECT_EQ(F::message(), "");
    EXPECT_EQ(F::counter(), "1 / 4");
}

TEST_F(CanvasGameLetraDictionaryTest, TheFirstEnglishLevelCanBePlayedToTheEnd) {
    const std::filesystem::path staged = SEPTET_STAGED_ASSETS;
    if (!std::filesystem::exists(staged / "EN.zip") || !std::filesystem::exists(staged / "dics" / "en.txt"))
        GTEST_SKIP() << "the English resources have not been built";
    useAssets(staged);
    useLanguage("en");
    // Exactly the price of one hint, which is why the purse is empty at the end.
    CoinsHelper::saveCoins(20);
    open(0);
    const std::vector<std::string> words = NivellsPredefinits::getParaulesNivell(0);
    ASSERT_FALSE(words.empty());

    // Stops one word short, so the hint has a single word left to reveal and the check against
    // words.back() is certain. With four words, three are typed and the fourth is bought.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        F::answer(words[i]);
        EXPECT_EQ(F::message(), "") << words[i];
        F::runFor(1.5f);
    }
    // The last word comes from a hint.
    F::tap("Canvas/ButtonHelp");
    F::tick(50);
    EXPECT_EQ(F::field(), words.back());
    F::tap("Canvas/ButtonAnswer");
    EXPECT_EQ(F::counter(), std::to_string(words.size()) + " / " + std::to_string(words.size()));
    EXPECT_TRUE(F::active("Canvas/ButtonComplet"));
    EXPECT_EQ(CoinsHelper::getCoins(), 0);
}

}  // namespace
