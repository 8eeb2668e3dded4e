/*
 * Checks how the world swaps one registered screen for another: when the swap happens, in which
 * order old components go and new ones come, and which roots stay. loadScene only accepts or
 * refuses a request; the swap is made at the end of a tick or by applyPendingChanges. The screen
 * builders put recorders on a shared log, so the order of calls can be read as one list. A second
 * fixture adds a gate that may hold back a request before it becomes pending.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Recorder.h"
#include "engine/core/Context.h"

namespace {

using septet_test::CallLog;
using septet_test::Recorder;
using septet_test::record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

using Roots = std::vector<std::unique_ptr<engine::Object>>;

class SceneLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // "Menu": one root "Menu" with a recorder. "Game": roots "Board" and
        // "Hud/Score"; the board's recorder looks up the score as it is created.
        engine::world().registerScene("Menu", [this] {
            Roots roots;
            roots.push_back(std::make_unique<engine::Object>("Menu"));
            record(*roots.back(), log);
            return roots;
        });
        engine::world().registerScene("Game", [this] {
            Roots roots;
            roots.push_back(std::make_unique<engine::Object>("Board"));
            Recorder& board = record(*roots.back(), log);
            // The board comes first and the score sits in a later root, so these lookups succeed
            // only if both roots are in the world before the first onCreate.
            board.action[Recorder::Create] = [this](Recorder&) {
                scoreSeenAtCreate = engine::world().find("Score");
                scorePathSeenAtCreate = engine::world().findPath("Hud/Score");
            };
            roots.push_back(std::make_unique<engine::Object>("Hud"));
            record(roots.back()->addChild("Score"), log);
            return roots;
        });
    }
    void frame() { engine::world().tick(1.0f / 60); }
    // Applies the load without a tick, so onStart and updates have not run when it returns. A
    // failed ASSERT leaves this helper only, not the test that called it.
    void load(const char* name) {
        ASSERT_TRUE(engine::world().loadScene(name));
        engine::world().applyPendingChanges();
    }

    CallLog log;
    engine::ScopedContext scope;
    engine::Object* scoreSeenAtCreate = nullptr;
    engine::Object* scorePathSeenAtCreate = nullptr;
};

TEST_F(SceneLoadTest, AnUnknownScreenIsRefusedAndLogged) {
    auto& logSink = septet_test::memoryLog(scope);
    load("Menu");
    EXPECT_FALSE(engine::world().loadScene("Nowhere"));
    EXPECT_FALSE(engine::world().isSceneLoadPending());
    frame();
    EXPECT_EQ(engine::world().sceneName(), "Menu");
    EXPECT_NE(engine::world().find("Menu"), nullptr);
    EXPECT_EQ(logSink.count("Nowhere"), 1u);
}

TEST_F(SceneLoadTest, TheScreenIsReplacedAtTheEndOfTheFrame) {
    load("Menu");
    frame();
    Recorder* menu = engine::world().find("Menu")->getComponent<Recorder>();
    // Other is added after the earlier frame, so its onStart falls in the frame under test. It
    // stands behind Menu, whose update asks for the load, and so sees the request as pending
    // within the same frame.
    Recorder& other = record(engine::world().addRoot(std::make_unique<engine::Object>("Other")), log);
    log.clear();
    menu->action[Recorder::Update] = [](Recorder&) { engine::world().loadScene("Game"); };
    other.action[Recorder::Update] = [this](Recorder&) {
        log.push_back(engine::world().isSceneLoadPending() ? "pending" : "loaded");
    };
    // Both recorders are destroyed in this frame, so menu and other must not be used after it.
    frame();
    EXPECT_EQ(engine::world().sceneName(), "Game");
    EXPECT_FALSE(engine::world().isSceneLoadPending());
    EXPECT_THAT(log, ElementsAre("Other.onStart", "pending", "Menu.onDisable", "Menu.onDestroy", "Other.onDisable",
                                 "Other.onDestroy", "Board.onCreate", "Board.onEnable", "Score.onCreate",
                                 "Score.onEnable"))
        << "the frame runs to its end on the old screen, then the old screen goes, then the new one comes";
}

TEST_F(SceneLoadTest, EveryRootOfTheNewScreenIsThereBeforeAnyComponentIsCreated) {
    load("Game");
    ASSERT_NE(scoreSeenAtCreate, nullptr);
    EXPECT_EQ(scoreSeenAtCreate->path(), "Hud/Score");
    EXPECT_EQ(scorePathSeenAtCreate, scoreSeenAtCreate);
}

TEST_F(SceneLoadTest, KeptRootsSurviveLoadsAndOtherRefsAnswerNull) {
    load("Menu");
    auto music = std::make_unique<engine::Object>("Music");
    Recorder& musicRecorder = record(*music, log);
    engine::Object& kept = engine::world().addRoot(std::move(music));
    engine::world().keepAlive(kept);
    engine::Ref<engine::Object> menuRef = engine::world().find("Menu");
    engine::Ref<Recorder> menuRecorderRef = menuRef->getComponent<Recorder>();
    engine::Ref<Recorder> keptRef = &musicRecorder;
    frame();

    // Menu is built anew in the second round, but the refs taken earlier must stay null, as they
    // belong to the first instance.
    for (const char* next : {"Game", "Menu", "Game"}) {
        SCOPED_TRACE(next);
        load(next);
        frame();
        EXPECT_EQ(engine::world().find("Music"), &kept);
        EXPECT_EQ(engine::world().findPath("Music"), &kept);
        EXPECT_EQ(keptRef.get(), &musicRecorder);
    }
    EXPECT_EQ(menuRef.get(), nullptr);
    EXPECT_EQ(menuRecorderRef.get(), nullptr);
    EXPECT_EQ(musicRecorder.count(Recorder::Disable), 0);
    // One frame before the loop and one in each of its three rounds; the loads themselves run no
    // updates.
    EXPECT_EQ(musicRecorder.count(Recorder::Update), 4);
    EXPECT_EQ(engine::world().roots().size(), 3u) << "Board, Hud, then the kept Music";
}

TEST_F(SceneLoadTest, KeepingAChildKeepsItsWholeRoot) {
    load("Game");
    // keepAlive is given the child, yet Hud must stay as well, or the path would no longer lead to
    // it.
    engine::world().keepAlive(*engine::world().findPath("Hud/Score"));
    load("Menu");
    EXPECT_NE(engine::world().findPath("Hud/Score"), nullptr);
    EXPECT_EQ(engine::world().findPath("Board"), nullptr);
}

TEST_F(SceneLoadTest, ReloadingTheSameScreenBuildsItAfresh) {
    load("Menu");
    engine::Ref<engine::Object> first = engine::world().find("Menu");
    log.clear();
    load("Menu");
    EXPECT_EQ(first.get(), nullptr);
    EXPECT_NE(engine::world().find("Menu"), nullptr);
    EXPECT_THAT(log, ElementsAre("Menu.onDisable", "Menu.onDestroy", "Menu.onCreate", "Menu.onEnable"));
}

TEST_F(SceneLoadTest, ALoadAskedForWhileCreatingTheNewScreenFollowsAtOnce) {
    engine::world().registerScene("Splash", [this] {
        Roots roots;
        roots.push_back(std::make_unique<engine::Object>("Splash"));
        // The request is made while applyPendingChanges is still bringing Splash up. The one call
        // in load must go on to Menu, as no tick follows.
        record(*roots.back(), log).action[Recorder::Create] = [](Recorder&) { engine::world().loadScene("Menu"); };
        return roots;
    });
    load("Splash");
    EXPECT_EQ(engine::world().sceneName(), "Menu");
    EXPECT_EQ(engine::world().find("Splash"), nullptr);
    EXPECT_THAT(engine::world().roots(), ::testing::SizeIs(1));
}

}  // namespace

namespace {

// A gate that holds "Game" while `open` is false, recording what it is asked.
class SceneGateTest : public SceneLoadTest {
protected:
    // The base set-up registers the screens first; the gate answers true to let a load through and
    // false to hold it.
    void SetUp() override {
        SceneLoadTest::SetUp();
        engine::world().setSceneGate([this](std::string_view name) {
            asked.emplace_back(name);
            return name != "Game" || open;
        });
    }
    bool open = false;
    std::vector<std::string> asked;
};

TEST_F(SceneGateTest, AHeldLoadLeavesTheShownScreenAndDropsAnEarlierRequest) {
    load("Menu");
    ASSERT_TRUE(engine::world().loadScene("Menu"));
    // Accepted, but held: the earlier request of the frame is dropped too.
    EXPECT_TRUE(engine::world().loadScene("Game"));
    EXPECT_FALSE(engine::world().isSceneLoadPending());
    frame();
    EXPECT_EQ(engine::world().sceneName(), "Menu");
    EXPECT_EQ(engine::world().sceneLoads(), 1);

    open = true;
    load("Game");
    EXPECT_EQ(engine::world().sceneName(), "Game");
    // The gate is asked once for each loadScene call and not again by the frame in between, so the
    // held Game needs a second call once the gate is open.
    EXPECT_THAT(asked, ElementsAre("Menu", "Menu", "Game", "Game"));
}

TEST_F(SceneGateTest, AnUnknownScreenNeverReachesTheGate) {
    septet_test::memoryLog(scope);
    // The name is checked before the gate is consulted, so asked stays empty.
    EXPECT_FALSE(engine::world().loadScene("Nowhere"));
    EXPECT_THAT(asked, IsEmpty());
}

}  // namespace
