/*
 * Runs the local game service from the player's side: sign-in dialog, score and achievement views,
 * and the SQLite file behind them. Requests start on the test's thread, while their completions
 * arrive on another, so a test calls waitIdle() before it reads the outcomes. Dialogs and views
 * are objects in the engine world, found by path and worked by simulated taps. Calling start()
 * again on the same folder plays the next launch of the app, which shows what was really stored.
 * The last tests reach the service through GameServices.
 */
#include "library/Scripts/Plugins/GameService/LocalGameService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>

#include "engine/core/Context.h"
#include "engine/ui/Text.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/GameServiceIds.h"
#include "library/Scripts/GameServices.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "engine/services/TempFolder.h"
#include "library/Plugins/ShelfKeptFiles.h"
#include "support/MemoryLog.h"

namespace fs = std::filesystem;

namespace {

// The 4-letter and 7-letter achievements have no line here on purpose of the views test: a name
// without a string is shown as its identifier.
const std::string strings =
    "tag\ten\n"
    "sign_in_question\tSign in?\n"
    "unlocked\tUnlocked\n"
    "locked\tLocked\n"
    "achievement_3_letters\t3-letter word\n"
    "leaderboard_total_points\tTotal points\n"
    "leaderboard\tLeaderboard\n"
    "achievements\tAchievements\n"
    "own_best_scores\tYour best scores\n"
    "own_achievements\tYour achievements\n";

// Completions as they arrive, from whichever thread.
struct Outcomes {
    // Guards both lists while completions arrive. The tests read them without the lock, which
    // holds only after waitIdle() or before anything was requested.
    std::mutex mutex;
    std::vector<bool> values;
    std::vector<std::thread::id> threads;

    GameServicePlatform::Completion recorder() {
        // The completion points at this object, so the object has to outlive any request it was
        // given to.
        return [this](bool success) {
            std::lock_guard lock(mutex);
            values.push_back(success);
            threads.push_back(std::this_thread::get_id());
        };
    }
};

class LocalGameServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // GameServices is given no path by the tests, so the data folder must be set for its file
        // to land in the temporary folder.
        scope->setDataFolder(std::make_unique<engine::DataFolder>(folder));
        log = &septet_test::installMemoryLog(*scope);
        installStrings(strings);
        Idioma::saveIdioma("en");
    }

    // A service as at a start of the app, on the same file.
    std::shared_ptr<LocalGameService> start(LocalGameService::SignIn signIn = LocalGameService::SignIn::AskOnce) {
        LocalGameService::Catalogue catalogue;
        catalogue.leaderboards = {GameServiceIds::leaderboard_total_points};
        // The order matters: the achievements view lists its rows in it, so row 0 is the 3-letter
        // one and row 2 the 7-letter one.
        catalogue.achievements = {GameServiceIds::achievement_3_letters, GameServiceIds::achievement_4_letters,
                                  GameServiceIds::achievement_7_letters};
        return std::make_shared<LocalGameService>(folder / LocalGameService::fileName, catalogue, nullptr, signIn);
    }
    static void tick() { engine::world().tick(1.0f / 60); }
    static engine::Object* find(const std::string& path) { return engine::world().findPath(path); }
    // The object must exist, as the result of find is used unchecked; a test unsure of it asserts
    // first. The frame afterwards lets the tap's effects, such as a closing dialog, take place.
    static void tap(const std::string& path) {
        engine::ctx().input().tap(*find(path));
        tick();
    }
    void signInByDialog(LocalGameService& service) {
        service.signIn(nullptr);
        tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
        service.waitIdle();
        // A failed ASSERT in a helper leaves only the helper, so the calling test would still go
        // on.
        ASSERT_TRUE(service.isSignedIn());
    }
    static std::string rowText(const std::string& view, int row, const std::string& field) {
        engine::Object* text = find(view + "/ImageBackground/Scroll/Content/Row" + std::to_string(row) + "/" + field);
        // The marker tells a missing row from one whose text is empty.
        return text ? text->getComponent<engine::Text>()->text() : "<no row>";
    }
    static std::string titleOf(const std::string& view) {
        engine::Object* text = find(view + "/ImageBackground/TextTitle");
        return text ? text->getComponent<engine::Text>()->text() : "<no title>";
    }
    static std::size_t rows(const std::string& view) {
        engine::Object* content = find(view + "/ImageBackground/Scroll/Content");
        // A view that is not open counts as 0 rows, the same as an empty one.
        return content ? content->childCount() : 0;
    }

    engine::ScopedContext scope;
    engine::MemoryLogSink* log = nullptr;
    septet_test::TempFolder temp;
    // Taken from temp, which therefore has to be declared first.
    const fs::path folder = temp.path();
    Outcomes outcomes;
};

TEST_F(LocalGameServiceTest, SignInAsksAndAnAcceptanceIsRemembered) {
    auto service = start();
    service->signIn(outcomes.recorder());
    engine::Object* question = find("DialogSignIn/ImageBackground/TextQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->getComponent<engine::Text>()->text(), "Sign in?");
    EXPECT_FALSE(service->isSignedIn());

    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    // The tap only gives the answer; remembering it and calling the completion happen on the
    // worker, so the checks must wait.
    service->waitIdle();
    EXPECT_EQ(find("DialogSignIn"), nullptr);
    EXPECT_TRUE(service->isSignedIn());
    ASSERT_EQ(outcomes.values, std::vector<bool>{true});
    // Completions come on a thread other than the caller's, so code that touches the engine from
    // one has to hand the work over first.
    EXPECT_NE(outcomes.threads[0], std::this_thread::get_id());

    // The new service is built before the old one is let go, and can know of the acceptance only
    // through the file.
    service = start();
    service->signIn(outcomes.recorder());
    EXPECT_EQ(find("DialogSignIn"), nullptr);
    service->waitIdle();
    EXPECT_EQ(outcomes.values, (std::vector<bool>{true, true}));
}

TEST_F(LocalGameServiceTest, DeclineFailsTheSignInAndIsNotRemembered) {
    auto service = start();
    service->signIn(outcomes.recorder());
    tap("DialogSignIn/ImageBackground/Buttons/ButtonNo");
    service->waitIdle();
    EXPECT_EQ(outcomes.values, std::vector<bool>{false});
    EXPECT_FALSE(service->isSignedIn());

    // A declined player is asked again at the next start. The dialog belongs to the world, so it
    // can be found after this temporary pointer is gone.
    start()->signIn(nullptr);
    EXPECT_NE(find("DialogSignIn"), nullptr);
}

TEST_F(LocalGameServiceTest, QuietSignInAsksNothingAndKeepsScores) {
    auto service = start(LocalGameService::SignIn::Quietly);
    service->signIn(outcomes.recorder());
    EXPECT_EQ(find("DialogSignIn"), nullptr);
    service->waitIdle();
    EXPECT_TRUE(service->isSignedIn());
    // Outcomes has one entry from the sign-in already, so the score's answer makes two.
    service->reportScore(42, GameServiceIds::leaderboard_total_points, outcomes.recorder());
    service->waitIdle();
    EXPECT_EQ(outcomes.values, (std::vector<bool>{true, true}));
    // The views are the player's own, and say so.
    service->showLeaderboardUI();
    tick();
    EXPECT_EQ(titleOf("ViewLeaderboard"), "Your best scores");
    EXPECT_EQ(rowText("ViewLeaderboard", 0, "TextValue"), "42");
    service->showAchievementsUI();
    tick();
    EXPECT_EQ(titleOf("ViewAchievements"), "Your achievements");
    // The signed-in player is remembered, so a service that asks asks no
    // more; its views keep the service's titles.
    auto asking = start();
    asking->signIn(nullptr);
    EXPECT_EQ(find("DialogSignIn"), nullptr);
    asking->waitIdle();
    asking->showLeaderboardUI();
    tick();
    EXPECT_EQ(titleOf("ViewLeaderboard"), "Leaderboard");
}

TEST_F(LocalGameServiceTest, RequestsWhileAskingShareOneQuestion) {
    auto service = start();
    service->signIn(outcomes.recorder());
    service->signIn(outcomes.recorder());
    // The dialog is the only root in the world, so a second question would make this 2.
    EXPECT_EQ(engine::world().roots().size(), 1u);
    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    service->waitIdle();
    EXPECT_EQ(outcomes.values, (std::vector<bool>{true, true}));
}

TEST_F(LocalGameServiceTest, QuestionClosedWithItsScreenCancelsThatSignIn) {
    // An empty scene, enough to make the world drop what the current one shows.
    engine::world().registerScene("Other", [] { return std::vector<std::unique_ptr<engine::Object>>{}; });
    auto service = start();
    service->signIn(outcomes.recorder());
    engine::world().loadScene("Other");
    // Loading is put off until changes are applied; without this call the first question would
    // still be open and the second sign-in would join it.
    engine::world().applyPendingChanges();
    service->signIn(outcomes.recorder());
    service->waitIdle();
    // Only the first request has failed. The second must not share its fate, and waits on a
    // question of its own.
    EXPECT_EQ(outcomes.values, std::vector<bool>{false});
    ASSERT_NE(find("DialogSignIn"), nullptr);
    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    service->waitIdle();
    EXPECT_EQ(outcomes.values, (std::vector<bool>{false, true}));
}

TEST_F(LocalGameServiceTest, ReportsWhileSignedOutAreRefusedAndNotKept) {
    auto service = start();
    service->reportScore(500, GameServiceIds::leaderboard_total_points, outcomes.recorder());
    service->reportProgress(GameServiceIds::achievement_3_letters, 100.0, outcomes.recorder());
    service->showLeaderboardUI();
    EXPECT_EQ(find("ViewLeaderboard"), nullptr);
    service->waitIdle();
    EXPECT_EQ(outcomes.values, (std::vector<bool>{false, false}));

    signInByDialog(*service);
    service->showLeaderboardUI();
    // The dash stands for no score: the 500 refused before the sign-in was not saved up and sent
    // later.
    EXPECT_EQ(rowText("ViewLeaderboard", 0, "TextValue"), "-");
}

TEST_F(LocalGameServiceTest, LeaderboardKeepsTheBestScoreAcrossStarts) {
    auto service = start();
    signInByDialog(*service);
    service->reportScore(120, GameServiceIds::leaderboard_total_points, nullptr);
    // A lower score must not replace the better one, so 120 and then 80 leaves 120.
    service->reportScore(80, GameServiceIds::leaderboard_total_points, nullptr);
    // No waitIdle() comes first, so the view itself has to take in the reports made just before
    // it.
    service->showLeaderboardUI();
    ASSERT_EQ(rows("ViewLeaderboard"), 1u);
    EXPECT_EQ(rowText("ViewLeaderboard", 0, "TextName"), "Total points");
    EXPECT_EQ(rowText("ViewLeaderboard", 0, "TextValue"), "120");

    tap("ViewLeaderboard/ImageBackground/ButtonClose");
    EXPECT_EQ(find("ViewLeaderboard"), nullptr);

    service = start();
    service->signIn(nullptr);
    service->waitIdle();
    // This is above 4294967295, the most an unsigned 32-bit number holds, so a narrower type
    // anywhere on the way to the file or the view would change it.
    service->reportScore(5000000000LL, GameServiceIds::leaderboard_total_points, nullptr);
    service->showLeaderboardUI();
    EXPECT_EQ(rowText("ViewLeaderboard", 0, "TextValue"), "5000000000");
}

TEST_F(LocalGameServiceTest, AchievementsViewListsTheCatalogueWithWhatIsUnlocked) {
    auto service = start();
    signInByDialog(*service);
    service->reportProgress(GameServiceIds::achievement_7_letters, 100.0, nullptr);
    service->reportProgress(GameServiceIds::achievement_4_letters, 50.0, nullptr);
    // Progress does not go down: after 100 a report of 20 leaves the achievement unlocked.
    service->reportProgress(GameServiceIds::achievement_7_letters, 20.0, nullptr);
    // The quotes and the SQL inside would break a statement put together from text; the identifier
    // has to be stored and shown as plain data.
    const std::string odd = "it's \"odd\"); DROP TABLE achievements;--";
    service->reportProgress(odd, 100.0, nullptr);

    service = start();
    service->signIn(nullptr);
    service->waitIdle();
    service->showAchievementsUI();
    // Three rows come from the catalogue, reported or not, and a fourth from the identifier that
    // is stored but not in the catalogue.
    ASSERT_EQ(rows("ViewAchievements"), 4u);
    EXPECT_EQ(rowText("ViewAchievements", 0, "TextName"), "3-letter word");
    EXPECT_EQ(rowText("ViewAchievements", 0, "TextValue"), "Locked");
    // Progress between nothing and 100 is shown as a percentage instead of a locked or unlocked
    // text.
    EXPECT_EQ(rowText("ViewAchievements", 1, "TextValue"), "50%");
    EXPECT_EQ(rowText("ViewAchievements", 2, "TextName"), GameServiceIds::achievement_7_letters);
    EXPECT_EQ(rowText("ViewAchievements", 2, "TextValue"), "Unlocked");
    EXPECT_EQ(rowText("ViewAchievements", 3, "TextName"), odd);

    // A second view replaces the first.
    service->showLeaderboardUI();
    tick();
    EXPECT_EQ(find("ViewAchievements"), nullptr);
    EXPECT_NE(find("ViewLeaderboard"), nullptr);
}

TEST_F(LocalGameServiceTest, UnusableFileRefusesReportsAndSaysWhy) {
    // A folder that is not empty takes the file's name, so SQLite cannot open it as a database.
    fs::create_directories(folder / LocalGameService::fileName / "in-the-way");
    auto service = start();
    service->signIn(nullptr);
    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    service->reportScore(10, GameServiceIds::leaderboard_total_points, outcomes.recorder());
    service->waitIdle();
    // The sign-in stands although it could not be remembered; only the report is refused.
    EXPECT_TRUE(service->isSignedIn());
    EXPECT_EQ(outcomes.values, std::vector<bool>{false});
    // Remembering the player and storing the score both need the file, yet the log tells of it
    // once.
    EXPECT_EQ(log->count("Game service: cannot open"), 1u);
}

TEST_F(LocalGameServiceTest, DamagedFileIsMovedAsideAndAFreshOneStarted) {
    fs::create_directories(folder);
    // These bytes lack the header of an SQLite file. They are compared in full later, to show that
    // the damaged file was moved and not changed.
    const std::string junk(3000, '\x5a');
    std::ofstream(folder / LocalGameService::fileName, std::ios::binary) << junk;

    auto service = start();
    signInByDialog(*service);
    service->reportScore(30, GameServiceIds::leaderboard_total_points, outcomes.recorder());
    service->waitIdle();
    EXPECT_EQ(outcomes.values, std::vector<bool>{true});
    EXPECT_EQ(log->count("is not a database"), 1u);
    std::ifstream aside(folder / (LocalGameService::fileName + ".corrupt"), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), junk);

    // The next start finds the fresh file in order.
    service = start();
    service->signIn(nullptr);
    service->waitIdle();
    EXPECT_TRUE(service->isSignedIn());
    // Still 1, counting from the first start: the second found nothing to complain of.
    EXPECT_EQ(log->count("is not a database"), 1u);
}

TEST_F(LocalGameServiceTest, GameServicesUseItWhenNoOtherServiceIsInstalled) {
    auto canvas = std::make_unique<engine::Object>("Canvas");
    engine::Object& panel = canvas->addChild("PanelSignIn");
    // Starts hidden, so that finding it active at the end proves the sign-in was reported back.
    panel.setActive(false);
    canvas->addComponent<GameServices>().panelIsSignIn = &panel;
    engine::world().addRoot(std::move(canvas));
    // The first frame lets the component start, and that is what asks for the sign-in.
    tick();
    ASSERT_NE(find("DialogSignIn"), nullptr);
    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    // The cast to a reference throws if another kind of service was chosen, so it also checks the
    // choice.
    dynamic_cast<LocalGameService&>(GameServices::platform()).waitIdle();
    // The answer arrives off the game's thread, so the panel is looked at only after one more
    // frame.
    tick();
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_TRUE(fs::exists(folder / LocalGameService::fileName));
    // Its own diagnostic output is off.
    EXPECT_EQ(log->count("Local game service"), 0u);
}

// Where the platform keeps files across sessions, the game's service keeps
// its own file there.
TEST_F(LocalGameServiceTest, GameServicesKeepTheFileWhereThePlatformKeepsFiles) {
    auto kept = std::make_shared<septet_test::ShelfKeptFiles>();
    // Provided before the first call of platform(), so that it is there when the service is made.
    scope->provide<engine::KeptFiles>(kept);
    GameServicePlatform& service = GameServices::platform();
    service.signIn(nullptr);
    tap("DialogSignIn/ImageBackground/Buttons/ButtonYes");
    service.waitIdle();
    EXPECT_TRUE(kept->shelf.count(folder / LocalGameService::fileName));
    // At least two keeps: one for the new tables and one for the remembered player.
    EXPECT_GE(kept->keeps, 2);
}

}  // namespace
