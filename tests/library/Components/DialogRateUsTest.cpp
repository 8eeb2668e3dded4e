/*
 * Replays openings of a screen against a wall clock the test sets by hand, to check when the rate
 * prompt shows. Each open() builds the screen from nothing, while the preferences stay in the
 * fixture's context, so the launch count and the first-launch stamp carry over between the
 * openings of a test. press() answers the prompt that the last open() left in the world, so it
 * must follow one that returned true. The last test needs no world and gives its numbers straight
 * to the due check.
 */
#include "library/Scripts/Components/DialogRateUs.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Context.h"
#include "engine/ui/Button.h"
#include "library/Scripts/Components/DialogNotification.h"

namespace {

class DialogRateUsTest : public ::testing::Test {
protected:
    engine::ScopedContext context;
    engine::FrameWallClock* clock = nullptr;
    const std::int64_t start = 1'800'000'000;

    void SetUp() override {
        // The context takes ownership of the clock; the raw pointer is kept so that a test can
        // move the time later.
        auto wall = std::make_unique<engine::FrameWallClock>(context->time(), start);
        clock = wall.get();
        context->setWallClock(std::move(wall));
    }
    // One opening of the prompt's screen; true when the prompt shows.
    bool open(bool serverMessageShown = false) {
        // The previous canvas goes before the new one is added, so findPath() below can reach just
        // the one of this opening.
        for (engine::Object* root : engine::world().roots()) engine::world().destroy(*root);
        engine::world().applyPendingChanges();
        auto canvas = std::make_unique<engine::Object>("Canvas");
        engine::Object& body = canvas->addChild("Body");
        engine::Object& buttons = body.addChild("ImageBackground").addChild("Buttons");
        for (const char* name : {"ButtonRateNow", "ButtonNoThanks"}) buttons.addChild(name).addComponent<engine::Button>();
        // Hidden before the component starts, so an active body after the tick means the component
        // showed it.
        body.setActive(false);
        canvas->addComponent<DialogRateUs>().body = &body;
        engine::world().addRoot(std::move(canvas));
        // This flag is static and outlives the canvas. Showing the prompt sets it too, so it is
        // written anew at each opening or it would hold back the next one.
        DialogNotification::shaMostrat = serverMessageShown;
        engine::world().tick(0.016f);
        return engine::world().findPath("Canvas/Body")->activeSelf();
    }
    void press(const char* name) {
        engine::world().findPath(std::string("Canvas/Body/ImageBackground/Buttons/") + name)
            ->getComponent<engine::Button>()->onClick().invoke();
    }
};

TEST_F(DialogRateUsTest, ShowsOnTheEighthOpeningTwoDaysAfterTheFirst) {
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(open()) << i;
    clock->set(start + 172800);
    EXPECT_TRUE(open());
    EXPECT_TRUE(DialogNotification::shaMostrat);
}

TEST_F(DialogRateUsTest, UnderTwoDaysEveryOpeningCountsAndNoneShows) {
    // Twelve openings are more than the eight needed, but the clock stands still, so the two days
    // are what is lacking.
    for (int i = 1; i <= 12; ++i) EXPECT_FALSE(open()) << i;
    EXPECT_EQ(engine::prefs().getInt("LaunchCount1"), 12);
    clock->set(start + 172800);
    EXPECT_TRUE(open());
}

TEST_F(DialogRateUsTest, AServerMessageOfTheSameOpeningKeepsItAwayButTheOpeningCounts) {
    clock->set(start);
    for (int i = 1; i <= 7; ++i) open();
    // Seven openings are counted and three days have passed, so the eighth would show the prompt
    // but for the server message; the ninth then does.
    clock->set(start + 3 * 86400);
    EXPECT_FALSE(open(true));
    EXPECT_EQ(engine::prefs().getInt("LaunchCount1"), 8);
    EXPECT_TRUE(open());
}

TEST_F(DialogRateUsTest, TheCountStopsAtItsTopAndANegativeOneCountsFromZero) {
    clock->set(start + 3 * 86400);
    engine::prefs().setFloat("FirtsLaunch", static_cast<float>(start));
    // One more than the largest int would overflow, so the count stays there. Negative values are
    // taken as 0 and the opening adds 1.
    const std::pair<int, int> cases[] = {{std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
                                         {std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()},
                                         {std::numeric_limits<int>::min(), 1},
                                         {-5, 1}};
    for (const auto& [stored, after] : cases) {
        engine::prefs().setInt("LaunchCount1", stored);
        open();
        EXPECT_EQ(engine::prefs().getInt("LaunchCount1"), after) << stored;
    }
}

TEST_F(DialogRateUsTest, NoThanksCountsAgainFromZeroAndRateNowSilences) {
    for (int i = 1; i <= 7; ++i) open();
    clock->set(start + 172800);
    ASSERT_TRUE(open());
    press("ButtonNoThanks");
    // The clock is not moved here: the first stamp is still two days old, and the count alone
    // holds the prompt back until the eighth opening.
    for (int i = 1; i <= 7; ++i) EXPECT_FALSE(open()) << i;
    ASSERT_TRUE(open());
    press("ButtonRateNow");
    EXPECT_EQ(engine::prefs().getInt("dontShowAgainRate2"), 1);
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(open());
    EXPECT_EQ(engine::prefs().getInt("LaunchCount1"), 8) << "no opening counts after rate now";
}

TEST(DialogRateUsDueTest, TheTimeStampsAreSinglePrecisionFloats) {
    // 1'800'000'000 is held exactly; the float step there is 128 seconds.
    const float first = 1'800'000'000.0f;
    // 172800 is 1350 steps of 128, so the due time is itself a float. 129 seconds early rounds to
    // step 1349 and is not due; 60 seconds early rounds up to step 1350.
    EXPECT_FALSE(DialogRateUs::isDue(first, 1'800'000'000 + 172800 - 129));
    EXPECT_TRUE(DialogRateUs::isDue(first, 1'800'000'000 + 172800));
    // Within one float step of the due time the comparison already holds.
    EXPECT_TRUE(DialogRateUs::isDue(first, 1'800'000'000 + 172800 - 60));
    const float stored = static_cast<float>(1'800'000'077);
    EXPECT_EQ(stored, 1'800'000'128.0f) << "a stamp is stored to the nearest 128 s";
}

}  // namespace
