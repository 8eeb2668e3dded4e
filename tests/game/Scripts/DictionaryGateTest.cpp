/*
 * Checks that a screen which needs the dictionary is held back until the dictionary has been
 * fetched, and that the notice shown meanwhile reports progress, offers a retry and can be closed.
 * SetUp writes the assets, registers the screens and opens Start; a test then calls useFetcher and
 * load, and steps the world frame by frame. Because load itself ticks once, the frame counts in
 * the tests must be read with that first frame added. The outcome is read from the scene name, the
 * objects of the notice and the fetcher's list of started downloads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include "engine/services/SimulatedAssetFetcher.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/BDD/DictionaryFetch.h"
#include "game/BDD/QuerysBDD.h"
#include "game/Screens/GameScreens.h"
#include "game/Scripts/DictionaryGate.h"
#include "game/Scripts/GamePref.h"
#include "library/Scripts/BackButton.h"
#include "game/BDD/DictionaryFixture.h"

namespace {

using ::testing::ElementsAre;

// The game's screens on small English and Spanish dictionaries that a
// simulated network delivers three frames after they are asked for; the
// test starts on a screen of its own that needs no dictionary.
class DictionaryGateTest : public DictionaryFixture {
protected:
    static constexpr const char* notice = "DictionaryNotice/Panel";
    static constexpr const char* dialog = "DictionaryNotice/Panel/Dialog";

    void SetUp() override {
        DictionaryFixture::SetUp();
        writeAsset("string.txt",
                   "tag\tes\ten\n"
                   "loading_dictionary\tCargando el diccionario…\tLoading the dictionary…\n"
                   "dictionary_fetch_failed\tNo se ha podido descargar el diccionario.\tThe dictionary could not be downloaded.\n");
        std::filesystem::create_directories(assets() / "dics");
        writeAsset("dics/en.txt", "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n");
        makeDictionary("EN", {"ARTS", "STAR", "TRAILS", "REALIST"});
        makeDictionary("ES", {"CASA"});
        useLanguage("en");
        // The board opens on the stored mode and level, so both are fixed before any screen is
        // loaded.
        GamePref::saveGameMode(GameMode::Predefinit);
        GamePref::saveNivell(0);
        GameScreens::registerAll(engine::world());
        engine::world().registerScene("Start", [] {
            std::vector<std::unique_ptr<engine::Object>> roots;
            roots.push_back(std::make_unique<engine::Object>("Start"));
            // The back key quits, as on the menu.
            roots.back()->addComponent<BackButton>().isQuitOnBack = true;
            return roots;
        });
        // Opened while no fetcher is set, so the started() lists of the tests hold nothing from
        // the set-up.
        load("Start");
    }

    // Each download takes three frames, and the first ones fail, as many as the argument says. The
    // context takes ownership of the fetcher, so its raw pointer is kept before the move for the
    // tests to query. Call this before the load under test.
    void useFetcher(int failures = 0) {
        auto made = std::make_unique<engine::SimulatedAssetFetcher>(engine::SimulatedAssetFetcher::Settings{3, failures});
        fetcher = made.get();
        scope_->setAssetFetcher(std::move(made));
    }

    // The unnamed stream is closed at the end of the statement, so the file is complete before the
    // next line runs.
    void writeAsset(const std::string& name, const std::string& text) { std::ofstream(assets() / name) << text; }

    // A scene change stays pending until it is applied, so that is done here by hand. The one
    // frame that follows counts for a download too: after load, a three-frame download stands at a
    // third.
    static void load(const std::string& scene) {
        engine::world().loadScene(scene);
        engine::world().applyPendingChanges();
        frames(1);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::world().tick(1.0f / 60);
    }
    static void tap(const std::string& path) {
        engine::ctx().input().tap(*engine::world().findPath(path));
        frames(1);
    }
    // An object that was never made counts as not shown, just like a hidden one.
    static bool shown(const std::string& path) {
        const engine::Object* object = engine::world().findPath(path);
        return object && object->activeInHierarchy();
    }
    // The path must name an existing object with a Text, as nothing is checked before the
    // dereference.
    static std::string textAt(const std::string& path) {
        return engine::world().findPath(path)->getComponent<engine::Text>()->text();
    }
    static float fill() {
        return engine::world().findPath(std::string(dialog) + "/Bar/Fill")->getComponent<engine::Image>()->fillAmount();
    }
    static std::string scene() { return engine::world().sceneName(); }
    // The player stays where they were; the dictionary still arrives, for
    // the next time.
    void expectDroppedButFetched() {
        EXPECT_FALSE(shown(notice));
        // The callers arrive here two frames after the request, with the three-frame download
        // still running; five more frames let it finish and would also open a screen that was
        // still held.
        frames(5);
        EXPECT_EQ(scene(), "Start");
        EXPECT_TRUE(fetcher->isHere("EN.zip"));
        // Now the screen opens within the single frame of load, and the one entry in started()
        // shows that no second download was needed.
        load("LetraGameScene");
        EXPECT_EQ(scene(), "LetraGameScene");
        EXPECT_THAT(fetcher->started(), ElementsAre("EN.zip"));
    }
    bool installed(const std::string& name) const { return std::filesystem::exists(data() / name); }

    // Not owned: the context holds the fetcher. Null until useFetcher is called.
    engine::SimulatedAssetFetcher* fetcher = nullptr;
};

TEST_F(DictionaryGateTest, TheBoardOpensOnceItsDictionaryIsInWithTheProgressShownMeanwhile) {
    useFetcher();
    load("LetraGameScene");
    EXPECT_EQ(scene(), "Start");
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(textAt(std::string(dialog) + "/Text"), "Loading the dictionary…");
    // One of three frames has passed, hence 33%; the next frame gives 2 / 3, shown rounded as 67%.
    EXPECT_EQ(textAt(std::string(dialog) + "/Bar/Amount"), "33%");
    EXPECT_NEAR(fill(), 1.0f / 3, 0.01);
    EXPECT_FALSE(shown(std::string(dialog) + "/ButtonRetry"));
    frames(1);
    EXPECT_EQ(textAt(std::string(dialog) + "/Bar/Amount"), "67%");
    // Nothing has read the dictionary yet.
    EXPECT_FALSE(installed("EN.rar"));

    // The frame that brings the last bytes starts the unpacking, in 8 ms
    // slices of wall time: the notice stays until the board opens, which
    // takes more frames on a busy machine.
    frames(1);
    // The limit of 600 frames ends the test if the board never opens. The scene is checked before
    // each pass, so the notice is only demanded while the board is still held.
    for (int frame = 0; frame < 600 && scene() != "LetraGameScene"; ++frame) {
        ASSERT_TRUE(shown(notice)) << "frame " << frame;
        frames(1);
    }
    EXPECT_FALSE(shown(notice));
    EXPECT_EQ(scene(), "LetraGameScene");
    EXPECT_TRUE(QuerysBDD::existParaula("TRAILS"));
    EXPECT_TRUE(installed("EN.rar"));
    EXPECT_THAT(fetcher->started(), ElementsAre("EN.zip"));
}

// The page asks for the archive of the version it ships with, so that no
// cache answers with an older one; what comes in is installed once.
TEST_F(DictionaryGateTest, TheFetchAsksForTheShippedVersion) {
    stamp("v7");
    // SetUp made an EN dictionary before the stamp was set, so it is made again here.
    makeDictionary("EN", {"ARTS", "STAR", "TRAILS", "REALIST"});
    shipVersion("EN", "v7");
    useFetcher();
    load("LetraGameScene");
    // The unpacking takes 8 ms slices of wall time: a busy machine needs
    // more frames.
    for (int frame = 0; frame < 600 && scene() != "LetraGameScene"; ++frame) frames(1);
    ASSERT_EQ(scene(), "LetraGameScene");
    EXPECT_TRUE(QuerysBDD::existParaula("TRAILS"));
    // A single entry means a single download, and it carried the shipped version.
    EXPECT_THAT(fetcher->revisions(), ElementsAre("v7"));
    EXPECT_EQ(log().count("of another build"), 0u);
}

TEST_F(DictionaryGateTest, AFailedFetchSaysSoAndATryAgainOpensTheScreen) {
    useFetcher(1);
    load("LetraSelectNivell");
    // With the frame inside load this makes four, one more than a download takes, so the failure
    // has been reported.
    frames(3);
    EXPECT_EQ(scene(), "Start");
    ASSERT_TRUE(shown(notice));
    EXPECT_EQ(textAt(std::string(dialog) + "/Text"), "The dictionary could not be downloaded.");
    EXPECT_FALSE(shown(std::string(dialog) + "/Bar"));
    EXPECT_TRUE(shown(std::string(dialog) + "/ButtonRetry"));
    // The status is looked up by the language code, while the archive is named in capitals,
    // EN.zip.
    EXPECT_EQ(DictionaryFetch::status("en").error, "the network is unreachable");
    // The failure stays until the player acts.
    frames(5);
    EXPECT_EQ(scene(), "Start");

    tap(std::string(dialog) + "/ButtonRetry");
    EXPECT_TRUE(shown(std::string(dialog) + "/Bar"));
    EXPECT_FALSE(shown(std::string(dialog) + "/ButtonRetry"));
    // The tap ran one frame already, so the second download has five frames to arrive and open the
    // held screen.
    frames(4);
    EXPECT_EQ(scene(), "LetraSelectNivell");
    EXPECT_FALSE(shown(notice));
    EXPECT_THAT(fetcher->started(), ElementsAre("EN.zip", "EN.zip"));
}

TEST_F(DictionaryGateTest, ClosingTheNoticeDropsTheHeldScreen) {
    useFetcher();
    load("LetraGameScene");
    tap(std::string(dialog) + "/ButtonClose");
    expectDroppedButFetched();
}

TEST_F(DictionaryGateTest, TheBackKeyClosesTheNoticeBeforeItQuits) {
    useFetcher();
    load("LetraGameScene");
    // The BackButton on Start would quit on this same key, so a quit request here would mean that
    // the notice had not taken the key first.
    engine::ctx().input().pressKey(engine::Key::Escape);
    frames(1);
    EXPECT_FALSE(engine::ctx().quitRequested());
    expectDroppedButFetched();
}

TEST_F(DictionaryGateTest, OpeningAnotherScreenDropsTheHeldOne) {
    useFetcher();
    load("LetraGameScene");
    // Start is the current scene already, so its name proves nothing yet; the held board must also
    // stay away during the frames that follow.
    load("Start");
    expectDroppedButFetched();
}

TEST_F(DictionaryGateTest, AnArchiveIsFetchedOnceAndANewLanguageFetchesItsOwn) {
    useFetcher();
    load("LetraSelectNivell");
    // Asked for while the first download is still running: the newer screen replaces the held one,
    // and both requests share one download.
    load("LetraGameScene");
    frames(3);
    EXPECT_EQ(scene(), "LetraGameScene");
    load("LetraSelectNivell");
    load("LetraGameFinishScene");
    EXPECT_THAT(fetcher->started(), ElementsAre("EN.zip"));

    // Back on Start first, so that the scene name tells whether the next screen is held. The
    // English archive is of no use to Spanish, and a second download starts.
    load("Start");
    useLanguage("es");
    load("LetraSelectNivell");
    EXPECT_EQ(scene(), "Start");
    EXPECT_EQ(textAt(std::string(dialog) + "/Text"), "Cargando el diccionario…");
    frames(3);
    EXPECT_EQ(scene(), "LetraSelectNivell");
    EXPECT_THAT(fetcher->started(), ElementsAre("EN.zip", "ES.zip"));
}

TEST_F(DictionaryGateTest, AnInstalledDictionaryNeedsNoFetch) {
    // A dictionary the data folder already holds (an earlier visit's).
    DataBaseAccess::saveDeleteDBB(true);
    // This lookup comes before useFetcher, so it cannot appear among the downloads checked below.
    ASSERT_TRUE(QuerysBDD::existParaula("STAR"));
    useFetcher();
    load("LetraGameScene");
    EXPECT_EQ(scene(), "LetraGameScene");
    EXPECT_TRUE(fetcher->started().empty());
}

TEST_F(DictionaryGateTest, WithEveryAssetPackedNothingIsHeldNorMade) {
    // No useFetcher here. The last check asks for a null object, as shown() could not tell a
    // hidden notice from one that was never made.
    load("LetraGameScene");
    EXPECT_EQ(scene(), "LetraGameScene");
    EXPECT_EQ(engine::world().findPath("DictionaryNotice"), nullptr);
}

}  // namespace
