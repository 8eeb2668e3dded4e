#include "library/Scripts/Plugins/Speech/EspeakSpeech.h"

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "engine/core/Context.h"
#include "support/MemoryLog.h"

namespace {

class EspeakSpeechTest : public ::testing::Test {
protected:
    // Speaks a text and waits for its samples; skips the test where the
    // machine has no voice data.
    const engine::PcmSamples& spoken(EspeakSpeech& speech, const std::string& text) {
        speech.speak(text);
        speech.waitIdle();
        return speech.lastSpoken();
    }
    bool voiceDataMissing() const { return log.count("voice data is missing") > 0; }

    engine::ScopedContext scope;
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
};

TEST_F(EspeakSpeechTest, AWordBecomesSamplesThatPlayOnTheMainThread) {
    EspeakSpeech speech;
    speech.initialize("es-ES", "com.google.android.tts");
    const engine::PcmSamples& pcm = spoken(speech, "hola");
    if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_GT(pcm.sampleRate, 0);
    EXPECT_GT(pcm.length(), 0.1f);
    EXPECT_LT(pcm.length(), 3.0f);
    std::cout << "espeak-ng: \"hola\" sounded after " << speech.secondsToLastAudio() * 1000.0 << " ms\n";
}

TEST_F(EspeakSpeechTest, StopCutsOffWhatIsBeingSynthesized) {
    EspeakSpeech speech;
    speech.initialize("en-GB", "com.google.android.tts");
    speech.speak(std::string(2000, 'a') + " the end");
    speech.stop();
    speech.waitIdle();
    EXPECT_TRUE(speech.lastSpoken().samples.empty());
}

TEST_F(EspeakSpeechTest, AScriptedRunSettlesTheSynthesisThroughTheDispatcher) {
    EspeakSpeech speech;
    speech.initialize("en-GB", "");
    speech.speak("word");
    engine::ctx().dispatcher().settle();
    if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
    EXPECT_FALSE(speech.lastSpoken().samples.empty());
}

TEST_F(EspeakSpeechTest, SpeakingBeforeInitializingIsLoggedAndDropped) {
    EspeakSpeech speech;
    speech.speak("hola");
    speech.waitIdle();
    EXPECT_TRUE(speech.lastSpoken().samples.empty());
    EXPECT_EQ(log.count("not initialized"), 1u);
}

TEST_F(EspeakSpeechTest, AnUnknownLocaleFallsBackToEnglishWithANote) {
    EspeakSpeech speech;
    speech.initialize("zz-ZZ", "");
    const engine::PcmSamples& pcm = spoken(speech, "hello");
    if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
    EXPECT_EQ(log.count("no voice for \"zz-ZZ\""), 1u);
    EXPECT_FALSE(pcm.samples.empty());
}

TEST(EspeakWorkerTest, TheVoiceIsTheLocaleElseItsLanguageElseEnglish) {
    struct Case {
        std::string locale;
        std::vector<std::string> languages;
        std::string voice;
        bool noted;
    };
    const std::vector<Case> cases = {
        {"en-GB", {"en", "en-gb", "es"}, "en-gb", false},
        {"es-ES", {"en", "es"}, "es", false},
        {"pt-PT", {"pt", "pt-br"}, "pt", false},
        {"hu-HU", {"en", "es"}, "en", true},
        {"hu-HU", {"es"}, "", true},
    };
    for (const Case& c : cases) {
        std::string note;
        EXPECT_EQ(EspeakWorker::chooseVoice(c.locale, c.languages, note), c.voice) << c.locale;
        EXPECT_EQ(!note.empty(), c.noted) << c.locale;
    }
}

}  // namespace
