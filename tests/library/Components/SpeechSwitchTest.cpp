/*
 * Taps the speech button twice and follows the switch through the setting, the sprite and the
 * calls that reach the recording speech platform.
 */
#include "library/Scripts/Components/SpeechSwitch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Context.h"
#include "engine/ui/Image.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"
#include "library/Scripts/TextToSpeechTarno.h"

namespace {

using ::testing::ElementsAre;

TEST(SpeechSwitchTest, AClickTurnsSpeechOverAndTheButtonShowsIt) {
    engine::ScopedContext scope;
    auto speech = std::make_shared<RecordingSpeech>();
    // Provided before the first tick, so the component finds the recorder from its start.
    scope->provide<SpeechPlatform>(speech);
    auto root = std::make_unique<engine::Object>("ButtonSpeech");
    engine::Image& image = root->addComponent<engine::Image>();
    root->addComponent<engine::Button>();
    root->addComponent<SpeechSwitch>();
    engine::Object& button = engine::world().addRoot(std::move(root));
    // The component starts in this tick and gives the image its sprite; before it there is nothing
    // to check.
    engine::world().tick(1.0f / 60);
    EXPECT_EQ(image.sprite(), "sound_off") << "speech is off on a fresh installation";

    engine::ctx().input().tap(button);
    engine::world().tick(1.0f / 60);
    EXPECT_TRUE(TextToSpeechTarno::isSound());
    EXPECT_EQ(image.sprite(), "sound_on");
    engine::ctx().input().tap(button);
    engine::world().tick(1.0f / 60);
    EXPECT_FALSE(TextToSpeechTarno::isSound());
    EXPECT_EQ(image.sprite(), "sound_off");
    // Turning on initialises and turning off stops. The list is exact, so starting with speech off
    // must make no call.
    EXPECT_THAT(speech->calls, ElementsAre("initialize en-GB com.google.android.tts", "stop"));
}

}  // namespace
