/*
 * Checks the countdown that a Timer shows as text and as a filling bar, along with its ticking
 * sound and its pause, reset and restart calls. Tests build a timer on a small canvas through the
 * fixture, tick the world in fixed frames, then read the label, the bar and the recorded sound
 * starts. No real time is waited for: the game clock moves with the ticks, so expected values
 * follow from the number of frames run. The world owns the built objects, and the fixture only
 * keeps plain pointers into it.
 */
#include "library/Scripts/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// Notes the game time of every sound that starts.
class RecordingAudioDevice : public engine::AudioDevice {
public:
    void play(int voice, const engine::AudioClip& clip) override { starts.push_back(engine::time().time()); }
    std::vector<double> starts;
};

class TimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The raw pointer is taken before the move, because the context owns the device afterwards
        // and the tests still need to read its starts.
        auto device = std::make_unique<RecordingAudioDevice>();
        audio = device.get();
        scope->setAudioDevice(std::move(device));
    }
    Timer& build(int timeSeconds) {
        auto root = std::make_unique<engine::Object>("Canvas");
        text = &root->addChild("TextTime").addComponent<engine::Text>();
        // The "---" here and the fill of 0.25 below are values no countdown in these tests begins
        // with, so a test can tell whether the timer has written to its widgets.
        text->setText("---");
        bar = &root->addChild("TimeBar").addComponent<engine::Image>();
        bar->setKind(engine::Image::Kind::Filled);
        bar->setFillAmount(0.25f);
        auto& timer = root->addComponent<Timer>();
        timer.timeSeconds = timeSeconds;
        timer.textTime = text;
        timer.timeBar = bar;
        timer.neutral = engine::Audio::makeClip("tick", 0.1f);
        engine::world().addRoot(std::move(root));
        return timer;
    }
    void run(float seconds) {
        // The small tolerance keeps rounding in the summed frames from adding one tick too many:
        // run(kFrame) ticks exactly once.
        for (float t = 0; t < seconds - 1e-4f; t += kFrame) engine::world().tick(kFrame);
    }

    engine::ScopedContext scope;
    RecordingAudioDevice* audio = nullptr;
    engine::Text* text = nullptr;
    engine::Image* bar = nullptr;
};

TEST_F(TimerTest, FormatHasAtLeastThreeDigits) {
    struct FormatCase {
        float value;
        const char* text;
    };
    // The sign comes on top of the three digits, so -1 gives "-001" and not "-01"; longer numbers
    // such as 1234 are not cut.
    const FormatCase cases[] = {{200, "200"}, {45, "045"}, {7, "007"}, {0, "000"}, {1234, "1234"}, {-1, "-001"}, {-45, "-045"}};
    for (const FormatCase& c : cases) EXPECT_EQ(Timer::formatSeconds(c.value), c.text) << c.value;
}

TEST_F(TimerTest, TakesTheSourceOnItsObjectOrAddsOne) {
    Timer& timer = build(10);
    ASSERT_NE(timer.FSXSource.get(), nullptr);
    EXPECT_EQ(timer.FSXSource.get(), timer.gameObject().getComponent<engine::AudioSource>());

    auto root = std::make_unique<engine::Object>("Other");
    // The source is on the object before the timer is added, so the timer has one to find; the
    // count of 1 below shows that it did not add another.
    auto& own = root->addComponent<engine::AudioSource>();
    auto& second = root->addComponent<Timer>();
    engine::world().addRoot(std::move(root));
    EXPECT_EQ(second.FSXSource.get(), &own);
    EXPECT_EQ(second.gameObject().getComponentsInChildren<engine::AudioSource>().size(), 1u);
}

TEST_F(TimerTest, StartShowsTheFullTimeThenCountsDown) {
    Timer& timer = build(200);
    timer.startTime();
    EXPECT_EQ(text->text(), "200");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.0f);
    // The label drops the fraction of the time left: after 0.95 s 199.05 s are left and it shows
    // 199, after 1.05 s 198.95 s are left and it shows 198.
    run(0.95f);
    EXPECT_EQ(text->text(), "199");
    run(0.1f);
    EXPECT_EQ(text->text(), "198");
    EXPECT_NEAR(timer.getAmount(), 1.05f / 200, 0.001f);
    EXPECT_NEAR(bar->fillAmount(), timer.getAmount(), 1e-6f);
}

TEST_F(TimerTest, TicksOnlyInTheLastTenthAboutEveryHalfSecond) {
    Timer& timer = build(10);
    timer.startTime();
    const double start = engine::time().time();
    run(12.0f);
    ASSERT_FALSE(audio->starts.empty());
    // The last tenth of 10 s is one second, which has room for two ticks half a second apart.
    ASSERT_LE(audio->starts.size(), 2u);
    for (double at : audio->starts) {
        EXPECT_GT(at - start, 9.0) << "no tick before the last second";
        EXPECT_LE(at - start, 10.0) << "no tick after the end";
    }
    if (audio->starts.size() == 2) {
        EXPECT_NEAR(audio->starts[1] - audio->starts[0], 0.5, 0.05);
    }
    EXPECT_TRUE(timer.isTimeFinish);
}

TEST_F(TimerTest, NoTicksWithSoundOff) {
    engine::prefs().setInt("ComponentSoss", 0);
    build(10).startTime();
    run(11.0f);
    EXPECT_TRUE(audio->starts.empty());
}

TEST_F(TimerTest, FinishedTimerShowsZeroAndAFullBarAndStays) {
    Timer& timer = build(3);
    timer.startTime();
    run(2.9f);
    EXPECT_FALSE(timer.isTimeFinish);
    run(0.2f);
    ASSERT_TRUE(timer.isTimeFinish);
    EXPECT_EQ(text->text(), "000");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    // The state at the end is kept and compared after two more seconds, so a timer that went on
    // counting or ticking unseen would fail.
    const float seconds = timer.seconds;
    const std::size_t ticks = audio->starts.size();
    run(2.0f);
    EXPECT_EQ(text->text(), "000");
    EXPECT_EQ(timer.seconds, seconds);
    EXPECT_EQ(audio->starts.size(), ticks);
}

TEST_F(TimerTest, TenSecondsLastTenSecondsAtAnyFrameRate) {
    for (float frame : {1.0f / 60, 1.0f / 30, 0.05f, 0.3f}) {
        // Every frame length gets a context of its own, so the timer of the pass before is not
        // ticked along.
        engine::ScopedContext fresh;
        Timer& timer = build(10);
        timer.startTime();
        const double start = engine::time().time();
        while (!timer.isTimeFinish && engine::time().time() - start < 20) engine::world().tick(frame);
        // The end may come up to two frames after the tenth second but not before it: with frames
        // of 0.3 s, from 10.0 to 10.6 s, give or take a millisecond.
        EXPECT_NEAR(engine::time().time() - start, 10.0 + frame, frame + 1e-3) << frame;
    }
}

TEST_F(TimerTest, StartAgainAfterTheEndCountsTheFullTime) {
    Timer& timer = build(2);
    timer.startTime();
    run(2.5f);
    ASSERT_TRUE(timer.isTimeFinish);
    timer.startTime();
    EXPECT_FALSE(timer.isTimeFinish);
    EXPECT_EQ(text->text(), "002");
    // Half a second is left, which already reads "000": the label alone does not tell that a timer
    // has finished.
    run(1.5f);
    EXPECT_EQ(text->text(), "000");
    EXPECT_FALSE(timer.isTimeFinish);
}

TEST_F(TimerTest, UpTimeAddsSecondsAndShortensTheBar) {
    Timer& timer = build(200);
    timer.startTime();
    run(50.5f);
    EXPECT_EQ(text->text(), "149");
    EXPECT_NEAR(bar->fillAmount(), 0.2525f, 0.001f);
    // The added time counts against the unchanged full time: 149.5 s left become 179.5 s, so the
    // bar falls from 50.5/200 to 20.5/200.
    timer.upTime(30);
    run(kFrame);
    EXPECT_EQ(text->text(), "179");
    EXPECT_NEAR(bar->fillAmount(), 0.1025f, 0.001f);
}

TEST_F(TimerTest, PauseHoldsAndQuitPauseGoesOn) {
    Timer& timer = build(50);
    timer.startTime();
    run(5.5f);
    timer.pause();
    const std::string held = text->text();
    run(10.0f);
    EXPECT_EQ(text->text(), held);
    timer.quitPause();
    // 44.5 s were left at the pause; one second later it is 43.5 s, so the ten paused seconds did
    // not count.
    run(1.0f);
    EXPECT_EQ(text->text(), "043");
}

TEST_F(TimerTest, ResetKeepsWhetherItRuns) {
    Timer& timer = build(30);
    // A reset before any start writes the full time to the label but does not set the timer going.
    timer.resetTime();
    EXPECT_EQ(text->text(), "030");
    run(2.0f);
    EXPECT_EQ(text->text(), "030") << "still held";
    timer.startTime();
    run(5.5f);
    timer.resetTime();
    EXPECT_EQ(text->text(), "030");
    run(1.5f);
    EXPECT_EQ(text->text(), "028") << "still running";
}

TEST_F(TimerTest, NeverStartedTimerShowsNothingNewAndNeverFinishes) {
    Timer& timer = build(5);
    run(30.0f);
    EXPECT_FALSE(timer.isTimeFinish);
    EXPECT_EQ(text->text(), "---");
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.25f);
    EXPECT_TRUE(audio->starts.empty());
}

TEST_F(TimerTest, QuitPauseAloneCountsTheFullTime) {
    Timer& timer = build(5);
    timer.quitPause();
    run(1.5f);
    EXPECT_FALSE(timer.isTimeFinish);
    EXPECT_EQ(text->text(), "003");
}

TEST_F(TimerTest, ZeroSecondTimerEndsWithoutDividingByZero) {
    Timer& timer = build(0);
    timer.startTime();
    // The used share of a zero time would be 0/0, so the bar has to be full at once; the finish
    // itself still takes a tick.
    EXPECT_FLOAT_EQ(bar->fillAmount(), 1.0f);
    run(kFrame);
    EXPECT_TRUE(timer.isTimeFinish);
    EXPECT_EQ(text->text(), "000");
}

}  // namespace
