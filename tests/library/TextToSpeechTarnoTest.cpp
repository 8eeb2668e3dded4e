/*
 * Checks the component that reads texts aloud: its on/off setting, the locale for each language,
 * and the calls it makes to the speech service as it starts, speaks, is hidden, destroyed or shut
 * down. A RecordingSpeech takes the place of the service and notes the calls in order. Speech is
 * off in a fresh context, so a test that expects a voice saves the setting, and mostly the
 * language too, before it uses the speaker.
 */
#include "library/Scripts/TextToSpeechTarno.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"

namespace {

using ::testing::ElementsAre;

const std::string initializeSpanish = "initialize es-ES com.google.android.tts";

class TextToSpeechTarnoTest : public ::testing::Test {
protected:
    void SetUp() override { scope->provide<SpeechPlatform>(speech); }

    static TextToSpeechTarno& speaker() { return TextToSpeechTarno::instance(); }
    static void frame() { engine::world().tick(1.0f / 60); }

    engine::ScopedContext scope;
    std::shared_ptr<RecordingSpeech> speech = std::make_shared<RecordingSpeech>();
};

TEST_F(TextToSpeechTarnoTest, SpeechIsOffOnAFreshInstallationAndOnlyOneMeansOn) {
    EXPECT_FALSE(TextToSpeechTarno::isSound());
    TextToSpeechTarno::saveSound(true);
    // The default of -1 tells a value that was never stored from a stored 0.
    EXPECT_EQ(engine::prefs().getInt("sonido", -1), 1);
    EXPECT_TRUE(TextToSpeechTarno::isSound());
    TextToSpeechTarno::saveSound(false);
    EXPECT_EQ(engine::prefs().getInt("sonido", -1), 0);
    // A value that is neither 0 nor 1 counts as off.
    engine::prefs().setInt("sonido", 2);
    EXPECT_FALSE(TextToSpeechTarno::isSound());
}

TEST_F(TextToSpeechTarnoTest, WithSpeechOffReadingOnlyStopsAndNothingIsInitialized) {
    speaker().inicializeSpeaker();
    speaker().read("hola");
    speaker().readTraduccion("pangram");
    frame();
    // Each of the two reads still silences what may be playing; neither inicializeSpeaker() nor
    // the frame adds a call.
    EXPECT_THAT(speech->calls, ElementsAre("stop", "stop"));
    EXPECT_FALSE(speaker().isLoaded());
}

// Catalan is read by the Spanish voice; Dutch, Russian, an unknown code and an empty one fall back
// to British English.
TEST_F(TextToSpeechTarnoTest, EachLanguageSpeaksWithItsLocale) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"es", "es-ES"}, {"ca", "es-ES"}, {"fr", "fr-FR"}, {"de", "de-DE"}, {"it", "it-IT"}, {"pt", "pt-PT"},
        {"hu", "hu-HU"}, {"en", "en-GB"}, {"nl", "en-GB"}, {"ru", "en-GB"}, {"xx", "en-GB"}, {"", "en-GB"},
    };
    for (const auto& [language, locale] : table) EXPECT_EQ(TextToSpeechTarno::speechLocale(language), locale) << language;
}

TEST_F(TextToSpeechTarnoTest, ALanguageChangeInitializesAgainInTheNewLocale) {
    TextToSpeechTarno::saveSound(true);
    Idioma::saveIdioma("ca");
    speaker().inicializeSpeaker();
    Idioma::saveIdioma("nl");
    speaker().inicializeSpeaker();
    // Catalan and Spanish share a locale, so the change is made to "nl", whose locale differs.
    EXPECT_THAT(speech->calls, ElementsAre(initializeSpanish, "initialize en-GB com.google.android.tts"));
    EXPECT_TRUE(speaker().isLoaded());
}

TEST_F(TextToSpeechTarnoTest, TheSecondTextCutsTheFirstOffAndTheServiceStartsOnce) {
    TextToSpeechTarno::saveSound(true);
    Idioma::saveIdioma("es");
    speaker().speak("uno");
    speaker().speak("dos");
    // No inicializeSpeaker() was called: the first speak() starts the service by itself and the
    // second finds it ready.
    EXPECT_THAT(speech->calls, ElementsAre(initializeSpanish, "stop", "speak uno", "stop", "speak dos"));
}

TEST_F(TextToSpeechTarnoTest, ReadingATagSpeaksItsTranslationOrTheTagItself) {
    installStrings("tag\tes\ten\npangram\t¡Pangrama!\tPangram!\n");
    Idioma::saveIdioma("es");
    TextToSpeechTarno::saveSound(true);
    speaker().inicializeSpeaker();
    speaker().readTraduccion("pangram");
    // A tag without a row is spoken as it stands, so a missing translation is heard and not passed
    // over in silence.
    speaker().readTraduccion("no_such_tag");
    EXPECT_THAT(speech->calls,
                ElementsAre(initializeSpanish, "stop", "speak ¡Pangrama!", "stop", "speak no_such_tag"));
}

TEST_F(TextToSpeechTarnoTest, TheScreenStartInitializesAndHidingStops) {
    TextToSpeechTarno::saveSound(true);
    Idioma::saveIdioma("es");
    TextToSpeechTarno& made = speaker();
    // The first frame starts the component, and that start initializes the service without a call
    // from the test.
    frame();
    EXPECT_THAT(speech->calls, ElementsAre(initializeSpanish));
    // The stop is expected at once, with no frame in between.
    made.gameObject().setActive(false);
    EXPECT_THAT(speech->calls, ElementsAre(initializeSpanish, "stop"));
}

TEST_F(TextToSpeechTarnoTest, DestroyStopsAndRemovesTheComponentButNotItsObject) {
    TextToSpeechTarno& made = speaker();
    // Taken before Destroy(), because the component can't be asked for its object once it has
    // gone.
    engine::Object& host = made.gameObject();
    frame();
    made.Destroy();
    frame();
    // Speech is off, so the first frame adds no call; both stops come from Destroy() and the
    // removal that follows it.
    EXPECT_THAT(speech->calls, ElementsAre("stop", "stop"));
    EXPECT_EQ(host.getComponent<TextToSpeechTarno>(), nullptr);
    EXPECT_EQ(engine::world().findPath("TextToSpeechTarno"), &host);
}

TEST_F(TextToSpeechTarnoTest, SettingsAndTheEngineNameComeFromTheService) {
    speaker().openSettings();
    EXPECT_EQ(speaker().getEngineName(), RecordingSpeech::name);
    EXPECT_THAT(speech->calls, ElementsAre("openSettings"));
}

// Uses no fixture, so that the recorder outlives the context and can be read after the context has
// been torn down.
TEST(TextToSpeechTarnoQuitTest, TheServiceIsShutDownWhenTheGameEnds) {
    auto speech = std::make_shared<RecordingSpeech>();
    {
        engine::ScopedContext scope;
        scope->provide<SpeechPlatform>(speech);
        TextToSpeechTarno::instance();
        engine::world().tick(1.0f / 60);
        scope->quit();
    }
    ASSERT_FALSE(speech->calls.empty());
    // Speech is off here, so no initialize comes first, and a stop made while the screen is taken
    // down has to follow the shutdown.
    EXPECT_EQ(speech->calls.front(), "shutdown") << "shut down before the last stop of the screen";
}

}  // namespace
