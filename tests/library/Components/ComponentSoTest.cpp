/*
 * Exercises the sound switch: a stored preference decides whether sound is on, a button toggles it
 * and swaps its picture, and a static play call obeys it. The tests write the preference or tap
 * the button, run frames, then read back the preference, the picture or the audio source. The
 * fixture's own engine context holds this state, so one test's switch does not reach the next.
 */
#include "library/Scripts/Components/ComponentSo.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"

namespace {

class ComponentSoTest : public ::testing::Test {
protected:
    // The sound button of a menu, started by one frame.
    void buildButton() {
        auto root = std::make_unique<engine::Object>("ButtonSound");
        image = &root->addComponent<engine::Image>();
        root->addComponent<engine::Button>();
        auto& so = root->addComponent<ComponentSo>();
        // Both picture names must be in place before the frame below, after which the tests expect
        // the right picture on the image.
        so.soOn = "ic_sound_on";
        so.soOff = "ic_sound_off";
        buttonObject = &engine::world().addRoot(std::move(root));
        frame();
    }
    void click() {
        engine::ctx().input().tap(*buttonObject);
        frame();
    }
    engine::AudioSource& makeSource() {
        auto root = std::make_unique<engine::Object>("Sounds");
        // The reference outlives the move below, because moving the unique_ptr hands over the
        // object without relocating it.
        auto& source = root->addComponent<engine::AudioSource>();
        engine::world().addRoot(std::move(root));
        return source;
    }
    void frame(float seconds = 1.0f / 60) { engine::world().tick(seconds); }

    engine::ScopedContext scope;
    engine::Object* buttonObject = nullptr;
    engine::Image* image = nullptr;
};

TEST_F(ComponentSoTest, SwitchReadsOnWhenAbsentOrOneAndOffOtherwise) {
    EXPECT_TRUE(ComponentSo::isSound()) << "a fresh installation has sound";
    struct Case {
        int stored;
        bool on;
    };
    // Just 1 means on; 2 and -1 read as off, so a test for non-zero would break this.
    for (const Case c : {Case{1, true}, Case{0, false}, Case{2, false}, Case{-1, false}}) {
        engine::prefs().setInt("ComponentSoss", c.stored);
        EXPECT_EQ(ComponentSo::isSound(), c.on) << c.stored;
    }
}

TEST_F(ComponentSoTest, ButtonShowsTheStateAndAClickTogglesAndStoresIt) {
    buildButton();
    EXPECT_EQ(image->sprite(), "ic_sound_on");
    click();
    EXPECT_FALSE(ComponentSo::isSound());
    // The fallback of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(engine::prefs().getInt("ComponentSoss", -1), 0);
    EXPECT_EQ(image->sprite(), "ic_sound_off");
    click();
    EXPECT_TRUE(ComponentSo::isSound());
    EXPECT_EQ(engine::prefs().getInt("ComponentSoss", -1), 1);
    EXPECT_EQ(image->sprite(), "ic_sound_on");
}

TEST_F(ComponentSoTest, ButtonStartsFromTheStoredState) {
    engine::prefs().setInt("ComponentSoss", 0);
    buildButton();
    EXPECT_EQ(image->sprite(), "ic_sound_off");
    click();
    EXPECT_EQ(engine::prefs().getInt("ComponentSoss", -1), 1);
}

TEST_F(ComponentSoTest, PlayStartsTheSoundOnAnIdleSource) {
    engine::AudioSource& source = makeSource();
    auto tick = engine::Audio::makeClip("tick", 0.1f);
    ComponentSo::Play(source, tick);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_EQ(source.clip, tick);
}

TEST_F(ComponentSoTest, PlayWithSoundOffPlaysNothing) {
    engine::prefs().setInt("ComponentSoss", 0);
    engine::AudioSource& source = makeSource();
    ComponentSo::Play(source, engine::Audio::makeClip("tick", 0.1f));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ComponentSoTest, PlayOnABusySourceDropsTheNewSound) {
    engine::AudioSource& source = makeSource();
    auto fanfare = engine::Audio::makeClip("fanfare", 1.0f);
    auto tick = engine::Audio::makeClip("tick", 0.1f);
    ComponentSo::Play(source, fanfare);
    // Half a second into a one-second clip, the source is still busy; the two later frames bring
    // the total to 1.1 s, past its end.
    frame(0.25f);
    frame(0.25f);
    ComponentSo::Play(source, tick);
    // The late clip is dropped, not queued: it needs a new call once the source is idle.
    EXPECT_EQ(source.clip, fanfare);
    EXPECT_TRUE(source.isPlaying());
    frame(0.3f);
    frame(0.3f);
    ASSERT_FALSE(source.isPlaying());
    ComponentSo::Play(source, tick);
    EXPECT_EQ(source.clip, tick) << "once the first sound is over the next one plays";
}

TEST_F(ComponentSoTest, SoundSwitchWithoutAButtonDoesNotCrash) {
    auto root = std::make_unique<engine::Object>("Stray");
    // There is no button and no image beside the component, so its first frame must cope with
    // finding neither.
    root->addComponent<ComponentSo>();
    engine::world().addRoot(std::move(root));
    frame();
    EXPECT_TRUE(ComponentSo::isSound());
}

}  // namespace
