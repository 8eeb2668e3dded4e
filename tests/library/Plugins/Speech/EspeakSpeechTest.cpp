/*
 * Runs the real espeak-ng speech service and checks what comes out of it. The fixture gives its
 * tests a fresh engine context with a log kept in memory; a test speaks, waits for the synthesis
 * to end, and then looks at the last samples, the log, a written WAV file or the calls that
 * reached the audio device. Where real sound is needed, a machine without voice data skips the
 * rest of the test. The choice of a voice is tested apart, as a plain function that needs neither
 * a context nor voice data.
 */
#include "library/Scripts/Plugins/Speech/EspeakSpeech.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/core/Context.h"
#include "engine/services/TempFolder.h"
#include "library/Idiomes/StringResourcesFixture.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/SpokenMode.h"
#include "support/MemoryLog.h"

namespace {

class EspeakSpeechTest : public ::testing::Test {
protected:
    // Speaks a text and waits for its samples; skips the test where the
    // machine has no voice data.
    const engine::PcmSamples& spoken(EspeakSpeech& speech, const std::string& text) {
        // speak() returns before the samples are ready, so without waitIdle() the caller could
        // read an unfinished or older result.
        speech.speak(text);
        speech.waitIdle();
        return speech.lastSpoken();
    }
    // Answers from the log, so ask it after the synthesis has been waited for; before that the
    // message may not be there yet.
    bool voiceDataMissing() const { return log.count("voice data is missing") > 0; }

    engine::ScopedContext scope;
    // Members are built in the order they are declared, and this one uses scope, so it has to stay
    // below it.
    engine::MemoryLogSink& log = septet_test::installMemoryLog(*scope);
};

TEST_F(EspeakSpeechTest, AWordBecomesSamplesThatPlayOnTheMainThread) {
    EspeakSpeech speech;
    speech.initialize("es-ES", "com.google.android.tts");
    const engine::PcmSamples& pcm = spoken(speech, "hola");
    // GTEST_SKIP returns from the function it stands in, so the check is made in the test body,
    // ahead of the assertions that need samples.
    if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
    ASSERT_FALSE(pcm.samples.empty());
    EXPECT_GT(pcm.sampleRate, 0);
    // The bounds in seconds are loose, since the exact length depends on the voice.
    EXPECT_GT(pcm.length(), 0.1f);
    EXPECT_LT(pcm.length(), 3.0f);
    std::cout << "espeak-ng: \"hola\" sounded after " << speech.secondsToLastAudio() * 1000.0 << " ms\n";
}

// Root mean square: {3, -4} gives sqrt((9 + 16) / 2), about 3.54. The sum is a double because two
// full-scale squares already overflow a 32-bit int, and an empty list gives 0 instead of dividing
// by zero.
double rms(const std::vector<std::int16_t>& samples) {
    double sum = 0.0;
    for (std::int16_t s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// What the spoken mode says for a verdict and for a board, written to a WAV
// file and read back: it can be heard (its loudness well above silence's)
// and lasts as long as such a sentence does.
TEST_F(EspeakSpeechTest, ASpokenVerdictAndBoardWrittenAsWavAreNotSilent) {
    installStrings(
        "tag\tes\ten\n"
        "spoken_letters\tLetras: {first} obligatoria, luego {rest}\tLetters: {first} required, then {rest}\n"
        "spoken_accepted\t{word}, aceptada, {points} puntos, {found} de {total}\t{word}, accepted, {points} points, "
        "{found} of {total}\n");
    struct Case {
        std::string language, locale, text;
    };
    // The sentences are built in the language saved at that moment, so each saveIdioma() must come
    // before the call it is meant for.
    Idioma::saveIdioma("es");
    const std::string verdict = SpokenMode::acceptedText("ABADÍA", 6, 12, 29);
    Idioma::saveIdioma("en");
    const std::string board = SpokenMode::boardText({"H", "O", "B", "E", "D", "R", "T"});
    // A wrong sentence could still be loud and last long enough, so the texts are compared before
    // anything is spoken.
    ASSERT_EQ(verdict, "ABADÍA, aceptada, 6 puntos, 12 de 29");
    ASSERT_EQ(board, "Letters: H required, then O, B, E, D, R, T");
    septet_test::TempFolder folder;
    // Both cases share one folder; the language in the file name keeps es.wav and en.wav apart.
    for (const Case& c : {Case{"es", "es-ES", verdict}, Case{"en", "en-GB", board}}) {
        EspeakSpeech speech;
        speech.initialize(c.locale, "");
        spoken(speech, c.text);
        if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
        const auto file = folder / (c.language + ".wav");
        ASSERT_TRUE(speech.writeLastSpoken(file)) << c.text;
        const auto pcm = engine::WavFile::readPcm(file);
        // The result is dereferenced below, so a failed read has to end the test here.
        ASSERT_TRUE(pcm) << c.text;
        EXPECT_GT(rms(pcm->samples), 300.0) << c.text;  // about -40 dB of full scale
        EXPECT_GT(pcm->length(), 1.5f) << c.text;
        EXPECT_LT(pcm->length(), 12.0f) << c.text;
        std::cout << c.text << ": " << pcm->length() << " s, RMS " << rms(pcm->samples) << '\n';
    }
}

// The write must report failure and also leave nothing on the disk: a file holding no sound would
// fail the second check.
TEST_F(EspeakSpeechTest, NothingPlayedWritesNoFile) {
    EspeakSpeech speech;
    septet_test::TempFolder folder;
    EXPECT_FALSE(speech.writeLastSpoken(folder / "none.wav"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.wav"));
}

// What the engine asks of the sound device, in order.
class HeardDevice : public engine::AudioDevice {
public:
    // Refers to the test's own list, which can still be read after the context has taken over the
    // device.
    std::vector<std::string>& events;
    explicit HeardDevice(std::vector<std::string>& log) : events(log) {}
    void play(int voice, const engine::AudioClip&) override { events.push_back("play " + std::to_string(voice)); }
    void stop(int voice) override { events.push_back("stop " + std::to_string(voice)); }
};

// The game speaks after a stop: the voice still playing is cut off before
// the next text sounds, and a text cut off before it was ready never sounds.
TEST_F(EspeakSpeechTest, ANewTextCutsOffTheVoiceStillPlaying) {
    std::vector<std::string> events;
    scope->setAudioDevice(std::make_unique<HeardDevice>(events));
    EspeakSpeech speech;
    speech.initialize("en-GB", "");
    spoken(speech, "Letters: H required, then O, B, E, D, R, T");
    if (voiceDataMissing()) GTEST_SKIP() << "espeak-ng has no voice data here";
    ASSERT_EQ(events, std::vector<std::string>{"play 1"});
    speech.stop();
    // stop() follows at once, with no wait between, so this text reaches the device neither as a
    // play nor as a voice number: the next one is "play 2".
    speech.speak("a stale text that the next one cuts off before it is heard");
    speech.stop();
    spoken(speech, "Hint grid");
    // stop() was called twice but "stop 1" stands here once, because the second call finds no
    // voice playing.
    EXPECT_EQ(events, (std::vector<std::string>{"play 1", "stop 1", "play 2"}));
}

TEST_F(EspeakSpeechTest, StopCutsOffWhatIsBeingSynthesized) {
    EspeakSpeech speech;
    speech.initialize("en-GB", "com.google.android.tts");
    // The 2000 letters keep the synthesis busy long enough for stop() to arrive in the middle of
    // it. No skip is needed, as the samples are expected to be empty with or without voice data.
    speech.speak(std::string(2000, 'a') + " the end");
    speech.stop();
    speech.waitIdle();
    EXPECT_TRUE(speech.lastSpoken().samples.empty());
}

TEST_F(EspeakSpeechTest, AScriptedRunSettlesTheSynthesisThroughTheDispatcher) {
    EspeakSpeech speech;
    speech.initialize("en-GB", "");
    speech.speak("word");
    // Here the context's dispatcher, not waitIdle(), brings the synthesis to its end; a speech
    // service that kept its work from the dispatcher would leave the samples empty.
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

// The locale is matched in lower case, then its language part, then "en" with a note. So "en-GB"
// takes "en-gb" although "en" is listed first, "pt-PT" takes "pt" and not the other region
// "pt-br", and "hu-HU" with nothing but "es" on offer gives an empty voice and a note.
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
