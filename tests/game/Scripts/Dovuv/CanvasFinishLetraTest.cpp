#include "game/Scripts/Dovuv/CanvasFinishLetra.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Context.h"
#include "engine/services/Log.h"
#include "game/Screens/LetraGameFinishSceneLayout.h"
#include "game/Scripts/DailyProgress.h"
#include "game/Scripts/DailyPuzzle.h"
#include "game/Scripts/GamePref.h"
#include "game/Scripts/PulseAnimation.h"
#include "library/LevelResources.h"
#include "library/Plugins/Bridges/RecordingPlatformBridge.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Logs.h"
#include "library/Scripts/Plugins/GameService/GameServicePlatform.h"
#include "library/Scripts/Templates/CanvasToastTemplate.h"

namespace {

using Strings = std::vector<std::string>;

// One level per line: its letters, a semicolon, then its listed words. Levels are numbered from 0,
// so level 2 is the last line with five words, and the congratulation's count comes from these
// lists.
const std::string englishLevels =
    "R,A,E,T,S,L,I;ARTS,STAR,TRAILS,REALIST\n"
    "E,J,A,V,L,P,I;JAVA,LAVA,PAVE\n"
    "D,A,I,P,R,S,T;DART,DARTS,DRIP,DRIPS,DISPART\n";

// Counts what the finish screen asks of the game service.
class CountingGameService : public GameServicePlatform {
public:
    void setDebugLogging(bool) override {}
    void activate() override {}
    bool isSignedIn() const override { return signedIn; }
    // The completion is dropped without being called, so a sign-in started by a tap never finishes
    // by itself. A test changes signedIn when it wants the other state.
    void signIn(Completion) override { ++signIns; }
    void reportScore(std::int64_t, const std::string&, Completion) override {}
    void reportProgress(const std::string&, double, Completion) override {}
    void showLeaderboardUI() override { ++leaderboardViews; }
    void showAchievementsUI() override { ++achievementViews; }

    bool signedIn = false;
    int signIns = 0;
    int leaderboardViews = 0;
    int achievementViews = 0;
};

// The finish screen as the game lays it out, after a level of the stored
// mode and number.
class CanvasFinishLetraTest : public ::testing::Test {
protected:
    // The level resources and the language must be in place before a test opens the screen. Only
    // the finish scene gets its real builder; the two scenes it leads to consist of an empty
    // Canvas, which is enough to check sceneName().
    void SetUp() override {
        scope->setLog(std::make_unique<engine::MemoryLogSink>());
        resources = &installLevelResources();
        resources->set("dics/en", englishLevels);
        useTranslation("Congratulations!<br>You found all *** words.");
        Idioma::saveIdioma("en");
        engine::world().registerScene("LetraGameFinishScene", LetraGameFinishSceneLayout::build);
        for (const char* name : {"LetraSelectNivell", "LetraGameScene"}) {
            engine::world().registerScene(name, [] {
                std::vector<std::unique_ptr<engine::Object>> roots;
                roots.push_back(std::make_unique<engine::Object>("Canvas"));
                return roots;
            });
        }
        registerCanvasToastTemplate(engine::world());
    }

    void useTranslation(const std::string& congratulation, const std::string& share = "Play #appname!") {
        // The whole table is replaced on each call, so both rows are written again and a test that
        // passes only the congratulation gets the default share text. The Spanish column holds x,
        // which would show up if the wrong column were read.
        resources->set("string", "tag\tes\ten\ncongratulations_finish\tx\t" + congratulation +
                                     "\ncompartir_punts\tx\t" + share + "\n");
        // The translations have to be refreshed after the resource changes, or the next open()
        // could still show the earlier texts.
        Idioma::updateTranslations();
    }

    // A scene load is only a request until the pending changes are applied; the frame after it
    // lets the new screen run once. Tests call this repeatedly to get a fresh screen, but elapsed_
    // is not reset here.
    static void open() {
        engine::world().loadScene("LetraGameFinishScene");
        engine::world().applyPendingChanges();
        frame();
    }
    static void frame() { engine::world().tick(1.0f / 60); }
    // Advances to `seconds` after the screen opened.
    void runUntil(float seconds) {
        // The margin of half a frame keeps rounding in the summed time from adding or losing a
        // frame. For 0.35 seconds the loop runs 21 frames: after 20 the sum plus the margin is
        // about 0.342, after 21 it is about 0.358. The target is counted from opening, so
        // successive calls must use growing times.
        while (elapsed_ + 1.0f / 120 < seconds) {
            frame();
            elapsed_ += 1.0f / 60;
        }
    }
    static engine::Object& at(const std::string& path) {
        engine::Object* object = engine::world().findPath(path);
        // Throwing makes a wrong path fail the test with the path in its message, where
        // dereferencing a null pointer would end the whole run.
        if (!object) throw std::runtime_error("no object " + path);
        return *object;
    }
    static std::string textAt(const std::string& path) {
        return at(path).getComponentInChildren<engine::Text>(true)->text();
    }
    static Strings letters() {
        Strings shown;
        for (int i = 0; i < 7; ++i) shown.push_back(textAt("Canvas/Letters/Letter" + std::to_string(i)));
        return shown;
    }
    static CanvasFinishLetra& finish() { return *engine::world().findObjectOfType<CanvasFinishLetra>(); }
    // The frame after the tap lets its consequences happen, a scene change included, so callers
    // can check sceneName() right away.
    static void tap(const std::string& path) {
        engine::ctx().input().tap(at(path));
        frame();
    }

    engine::ScopedContext scope;
    LevelResources* resources = nullptr;
    float elapsed_ = 0.0f;
};

TEST_F(CanvasFinishLetraTest, TheCongratulationCarriesTheWordCountAndTheLevelsLetters) {
    struct Case {
        const char* what;
        GameMode mode;
        int nivell;
        const char* text;
        Strings letters;
    };
    // A board that does not exist leaves all seven letter objects in place with empty labels.
    const Strings none(7, "");
    const Case cases[] = {
        {"predefined level 3",
         GameMode::Predefinit,
         2,
         "Congratulations!\nYou found all 5 words.",
         {"D", "A", "I", "P", "R", "S", "T"}},
        {"predefined level 2",
         GameMode::Predefinit,
         1,
         "Congratulations!\nYou found all 3 words.",
         {"E", "J", "A", "V", "L", "P", "I"}},
        {"the random level",
         GameMode::Random,
         0,
         "Congratulations!\nYou found all 4 words.",
         {"E", "A", "I", "J", "L", "P", "V"}},
        {"a level beyond the resource", GameMode::Predefinit, 9, "Congratulations!\nYou found all 0 words.", none},
        {"a new board", GameMode::New, 0, "Congratulations!\nYou found all 0 words.", none},
    };
    // Stored once for all the cases, since only the random case reads it. Its letters are those of
    // predefined level 1 in another order and its list has one word more, so showing the wrong
    // board would be noticed in both checks.
    GamePref::saveRandomNivell("EAIJLPV", "JAVA,LAVA,PAVE,PELL");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GamePref::saveGameMode(c.mode);
        GamePref::saveNivell(c.nivell);
        open();
        EXPECT_EQ(textAt("Canvas/TextFelicitats"), c.text);
        EXPECT_EQ(letters(), c.letters);
    }
}

// A daily puzzle's finish is about its day: its heading and date, its
// letters, score, rank, words found (bonus words apart) and the streak;
// Share sends the day's result, and no predefined level is offered.
TEST_F(CanvasFinishLetraTest, ADailyPuzzlesFinishIsAboutItsDay) {
    // This replaces the table from SetUp, so the daily heading cannot come from the ordinary
    // congratulation. Only the two ranks that the cases reach have a name.
    resources->set("string",
                   "tag\tes\ten\ndaily_puzzle\tx\tToday's puzzle\npuzzle_of\tx\tPuzzle of {date}\n"
                   "date_long\tx\t{d} {m}\nmonths_long\tx\tJan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec\n"
                   "rank_9\tx\tLegend\nrank_5\tx\tScholar\n");
    Idioma::updateTranslations();
    const Strings board{"R", "A", "E", "T", "S", "L", "I"};
    // A single board serves both dates, so the two cases differ only in their date and their found
    // words.
    DailyPuzzle::provideBoards("en", {DailyBoard{board, {"ARTS", "REALIST", "STAR", "TRAILS"}}});
    scope->device().platform = engine::PlatformKind::Android;
    scope->device().productName = "Septet";
    auto bridge = installRecordingBridge();
    GamePref::saveGameMode(GameMode::Daily);
    const std::string today = DailyPuzzle::today();
    struct Case {
        std::string date;
        std::string words;
        std::string heading;
        std::string rank, found, bonus;
    };
    // The long date is day then month, so the second line of today's heading starts with the day
    // number. The heading is compared as a prefix, which leaves the month out of the expectation.
    const auto day = std::to_string(DailyPuzzle::parseDate(today)->day);
    const std::string yesterday = DailyPuzzle::addDays(today, -1);
    // The rank depends on the points of listed words alone: all 27 of 27 give Legend, and 8 of 27,
    // about 30 percent, give Scholar. RATS, SLAT and TSAR are not on the board's list, so they
    // count as bonus words and leave the "found" figure alone.
    const Case cases[] = {
        // Every listed word and a bonus word: 2 + 17 + 2 + 6 of 27 points.
        {today, "RATS, ARTS, REALIST, STAR, TRAILS", "Today's puzzle\n" + day, "Legend", "4 / 4", "1"},
        // The past puzzle's heading names its date; 2 + 6 of 27 points.
        {yesterday, "STAR, TRAILS, SLAT, TSAR", "Puzzle of", "Scholar", "2 / 4", "2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        engine::prefs().setString(DailyProgress::wordsKey(c.date), c.words);
        // The stored score is deliberately unrelated to the words' points. Showing 33 proves that
        // the score is read from its own key, while the rank is worked out from the words.
        engine::prefs().setInt(DailyProgress::scoreKey(c.date), 33);
        DailyProgress::saveDate(c.date);
        open();
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // that the text begins with the heading.
        EXPECT_EQ(textAt("Canvas/TextFelicitats").rfind(c.heading, 0), 0u) << textAt("Canvas/TextFelicitats");
        EXPECT_EQ(letters(), board);
        EXPECT_EQ(textAt("Canvas/Score/TextScore"), "33");
        EXPECT_TRUE(at("Canvas/DailyResult").activeSelf());
        EXPECT_EQ(textAt("Canvas/DailyResult/Rank/Value"), c.rank);
        EXPECT_EQ(textAt("Canvas/DailyResult/Words/Value"), c.found);
        EXPECT_EQ(textAt("Canvas/DailyResult/Bonus/Value"), c.bonus);
        EXPECT_EQ(textAt("Canvas/DailyResult/Streak/Value"), "0");
        EXPECT_FALSE(at("Canvas/ButtonNextLevel").activeSelf());
        tap("Canvas/ButtonShare");
        ASSERT_FALSE(bridge->intents.empty());
        const std::string shared = bridge->intents.back().extras.at(PlatformBridge::AndroidIntent::EXTRA_TEXT);
        std::string count = c.found;
        // The shared text writes the count without spaces, so "4 / 4" on the screen is "4/4" in
        // the message.
        std::erase(count, ' ');
        EXPECT_EQ(shared.rfind("Septet · EN · " + c.date + "\n" + c.rank + " · 33 · " + count, 0), 0u) << shared;
    }
    // The way on is level selection.
    tap("Canvas/ButtonLevels");
    EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
    // Takes back the boards provided above, so that nothing after this test finds a daily puzzle
    // it did not set up.
    DailyPuzzle::forgetBoards();
}

TEST_F(CanvasFinishLetraTest, EveryMarkerIsReplacedAndATextWithoutOneIsShownUnchanged) {
    const std::pair<const char*, const char*> cases[] = {
        {"*** words, *** found", "5 words, 5 found"},
        {"Well done!", "Well done!"},
    };
    // Level 2 has five listed words, which is the number that must stand in place of both markers
    // in the first case.
    GamePref::saveNivell(2);
    for (const auto& [translation, shown] : cases) {
        useTranslation(translation);
        open();
        EXPECT_EQ(textAt("Canvas/TextFelicitats"), shown);
    }
}

TEST_F(CanvasFinishLetraTest, ShareSendsTheTextWithTheAppsNameAndTheDownloadLink) {
    // Each occurrence of the app name marker is replaced, and the download link follows the text
    // whether or not it had a marker. The link ends in the device's application identifier, so
    // that must be set before sharing.
    const std::pair<const char*, const char*> cases[] = {
        {"Play #appname! #appname is fun.", "Play Septet! Septet is fun."},
        {"Play with me!", "Play with me!"},
    };
    scope->device().platform = engine::PlatformKind::Android;
    scope->device().productName = "Septet";
    scope->device().identifier = "games.septet.words";
    auto bridge = installRecordingBridge();
    for (const auto& [translation, shared] : cases) {
        useTranslation("***", translation);
        open();
        tap("Canvas/ButtonShare");
        ASSERT_FALSE(bridge->intents.empty());
        const auto& intent = bridge->intents.back();
        EXPECT_EQ(intent.type, "text/plain");
        EXPECT_EQ(intent.extras.at(PlatformBridge::AndroidIntent::EXTRA_TEXT),
                  std::string(shared) + " https://play.google.com/store/apps/details?id=games.septet.words");
    }
    // Two shares must have produced exactly two intents, so one tap never sends twice.
    EXPECT_EQ(bridge->intents.size(), 2u);
}

TEST_F(CanvasFinishLetraTest, TheServiceViewsOpenWhenSignedInAndASignInStartsOtherwise) {
    auto service = std::make_shared<CountingGameService>();
    // The service is provided before the screen opens and is shared by both passes, because the
    // screen is opened only once.
    engine::ctx().provide<GameServicePlatform>(service);
    open();
    // The signed-out pass has to come first. The view counters are running totals, so the expected
    // 0 would not hold after the signed-in pass had raised them to 1.
    for (bool signedIn : {false, true}) {
        SCOPED_TRACE(signedIn ? "signed in" : "signed out");
        service->signedIn = signedIn;
        // Sign-ins are compared as a difference, as their total carries over: signed out, each of
        // the two buttons starts one, which makes 2; signed in, the difference is 0.
        const int signIns = service->signIns;
        tap("Canvas/ButtonLeaderBoard");
        tap("Canvas/ButtonAchievements");
        EXPECT_EQ(service->leaderboardViews, signedIn ? 1 : 0);
        EXPECT_EQ(service->achievementViews, signedIn ? 1 : 0);
        EXPECT_EQ(service->signIns - signIns, signedIn ? 0 : 2);
    }
}

TEST_F(CanvasFinishLetraTest, ButtonAndBackKeyReturnToLevelSelection) {
    for (bool key : {false, true}) {
        // Every pass needs a screen of its own, since the way back taken in the first one leaves
        // the finish scene.
        open();
        if (key) {
            engine::ctx().input().pressKey(engine::Key::Escape);
            frame();
        } else {
            tap("Canvas/ButtonLevels");
        }
        EXPECT_EQ(engine::world().sceneName(), "LetraSelectNivell");
    }
}

TEST_F(CanvasFinishLetraTest, TheScoreShowsAndNextLevelOpensTheFirstLevelNotCompletedAfterThisOne) {
    struct Case {
        const char* what;
        GameMode mode;
        int nivell;
        Strings completeLevels;  // by number
        int next;                // -1: no next level, the button is hidden
    };
    // The search starts after the level just played and wraps at the end: from level 0 with 0 and
    // 1 complete it reaches 2, and from level 2 it goes round to 0. A random level has no place in
    // the sequence, so the search runs from the first level and finds 1 when 0 is complete.
    const Case cases[] = {
        {"level 1 done, level 2 complete too", GameMode::Predefinit, 0, {"0", "1"}, 2},
        {"the last level: round to the first", GameMode::Predefinit, 2, {"2"}, 0},
        {"a random level: the first not completed", GameMode::Random, 0, {"0"}, 1},
        {"every level complete", GameMode::Predefinit, 1, {"0", "1", "2"}, -1},
    };
    // Indexed by level number; each list must equal the one in englishLevels, because a level is
    // complete only when all its listed words are stored.
    const Strings words[] = {{"ARTS", "STAR", "TRAILS", "REALIST"}, {"JAVA", "LAVA", "PAVE"},
                             {"DART", "DARTS", "DRIP", "DRIPS", "DISPART"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* key : {"wordsPlayer_en_RAEILST", "wordsPlayer_en_EAIJLPV", "wordsPlayer_en_DAIPRST"})
            engine::prefs().deleteKey(key);
        for (const std::string& level : c.completeLevels) {
            for (const std::string& word : words[std::stoi(level)]) GamePref::saveNewPlayerWord(word, std::stoi(level));
        }
        GamePref::saveGameMode(c.mode);
        GamePref::saveNivell(c.nivell);
        // Adding the level number gives each level a different score, so showing another level's
        // score would fail. In the random case this key belongs to predefined level 0, which is
        // why the score is not compared there.
        engine::prefs().setInt("score_en_" + std::to_string(c.nivell), 40 + c.nivell);
        open();
        if (c.mode == GameMode::Predefinit) {
            EXPECT_EQ(textAt("Canvas/Score/TextScore"), std::to_string(40 + c.nivell));
        }
        EXPECT_EQ(at("Canvas/ButtonNextLevel").activeSelf(), c.next >= 0);
        // With no level left the button is hidden, so there is nothing to tap.
        if (c.next < 0) continue;
        tap("Canvas/ButtonNextLevel");
        EXPECT_EQ(engine::world().sceneName(), "LetraGameScene");
        // The next level is always a predefined one, so the mode must change as well when the
        // player comes from the random level.
        EXPECT_EQ(GamePref::getGameMode(), GameMode::Predefinit);
        EXPECT_EQ(GamePref::getNivell(), c.next);
    }
}

TEST_F(CanvasFinishLetraTest, TheRandomLevelsScoreShows) {
    GamePref::saveRandomNivell("EAIJLPV", "JAVA,LAVA,PAVE,PELL");
    // A random level has no number, so its score is stored under its letters.
    GamePref::addScore(9, std::string("EAIJLPV"));
    GamePref::saveGameMode(GameMode::Random);
    open();
    EXPECT_EQ(textAt("Canvas/Score/TextScore"), "9");
}

TEST_F(CanvasFinishLetraTest, TheLettersPopInOneAfterAnotherAndSettle) {
    GamePref::saveNivell(2);
    open();
    auto scale = [](int i) { return at("Canvas/Letters/Letter" + std::to_string(i)).transform().localScale.x; };
    // The start is staggered: at this moment the first letter is growing while the seventh still
    // has scale 0. By two seconds all seven must rest at exactly full size.
    runUntil(0.35f);
    EXPECT_GT(scale(0), 0.0f) << "the first letter has started";
    EXPECT_FLOAT_EQ(scale(6), 0.0f) << "the last waits its turn";
    runUntil(2.0f);
    for (int i = 0; i < 7; ++i) EXPECT_FLOAT_EQ(scale(i), 1.0f) << i;
}

// The fanfare that the screen's set-up starts, with sound on and off and
// without a trumpet sound packed.
class CanvasFinishFanfareTest : public CanvasFinishLetraTest {
protected:
    static engine::Object& left() { return at("Canvas/TrumpetLeft"); }
    // The mirroring sits on the parent, whose x scale is -1. The trumpet's own scale can therefore
    // pulse and return to 1 like the left one's without turning the picture round.
    static engine::Object& right() { return at("Canvas/TrumpetMirror/TrumpetRight"); }
    static engine::AudioSource& source() { return *at("Canvas").getComponent<engine::AudioSource>(); }
    // Settled means both that the pulse has been switched off and that the scale is back at
    // exactly 1; stopping in the middle of a pulse would leave a distorted trumpet.
    static bool settled(engine::Object& trumpet) {
        return !trumpet.getComponent<PulseAnimation>()->enabled() &&
               trumpet.transform().localScale == engine::Vec3{1.0f, 1.0f, 1.0f};
    }
};

TEST_F(CanvasFinishFanfareTest, AfterASecondTheTrumpetsSoundAndShowThenSettle) {
    open();
    const auto clip = engine::Audio::makeClip("trumpet", 3.0f);
    // The clip can be set after opening because the fanfare waits a second before it uses it. It
    // lasts three seconds, so it is still playing when it is checked at 1.3.
    finish().trumpet = clip;
    runUntil(0.9f);
    EXPECT_FALSE(left().activeSelf());
    EXPECT_FALSE(right().activeSelf());
    EXPECT_FALSE(source().isPlaying());

    runUntil(1.3f);
    EXPECT_TRUE(left().activeInHierarchy());
    EXPECT_TRUE(right().activeInHierarchy());
    EXPECT_TRUE(source().isPlaying());
    EXPECT_EQ(source().clip, clip);
    EXPECT_NE(left().transform().localScale.x, 1.0f) << "the trumpets move while they sound";

    runUntil(2.1f);
    EXPECT_TRUE(settled(left()));
    EXPECT_TRUE(settled(right()));
    EXPECT_TRUE(left().activeInHierarchy()) << "the trumpets stay in view";
    EXPECT_EQ(at("Canvas/TrumpetMirror").transform().localScale.x, -1.0f) << "the second trumpet stays mirrored";
}

TEST_F(CanvasFinishFanfareTest, WithSoundOffOrNoSoundPackedTheTrumpetsStillShowAndSettle) {
    struct Case {
        const char* what;
        bool soundOn;
        bool clip;
    };
    for (const Case c : {Case{"sound off", false, true}, Case{"no trumpet sound", true, false}}) {
        SCOPED_TRACE(c.what);
        engine::prefs().setInt("ComponentSoss", c.soundOn ? 1 : 0);
        open();
        // The new screen's time starts from zero. Without this the second pass would find 2.1
        // seconds already counted and run no frame at all.
        elapsed_ = 0.0f;
        finish().trumpet = c.clip ? engine::Audio::makeClip("trumpet", 3.0f) : nullptr;
        runUntil(2.1f);
        // Silence has a different cause in each case, the setting or the absent clip, but the
        // trumpets must go through the same show and come to rest either way.
        EXPECT_FALSE(source().isPlaying());
        EXPECT_TRUE(left().activeInHierarchy());
        EXPECT_TRUE(settled(left()));
        EXPECT_TRUE(settled(right()));
    }
}

}  // namespace
