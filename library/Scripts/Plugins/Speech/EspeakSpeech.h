#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "library/Scripts/Plugins/Speech/EspeakWorker.h"
#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

// The desktop's speech, on espeak-ng: texts are synthesized on a thread of
// its own and played, on the main thread, through the game's audio output.
// A text is played as soon as it is ready; speak after stop, as the game
// does, so that a new text cuts off the old one.
//
// Made in the installed engine context, on the main thread, and used only
// there; a scripted run waits for the synthesis before each step.
class EspeakSpeech : public SpeechPlatform {
public:
    EspeakSpeech();
    ~EspeakSpeech() override;
    EspeakSpeech(const EspeakSpeech&) = delete;
    EspeakSpeech& operator=(const EspeakSpeech&) = delete;

    void initialize(const std::string& locale, const std::string& enginePackage) override;
    void speak(const std::string& text) override;
    void stop() override;
    void shutdown() override;
    void openSettings() override;
    std::string engineName() const override;

    // Waits until every text asked for so far is synthesized, and takes
    // the results now (tests and measurements).
    void waitIdle();
    // The samples of the last text played, and the seconds from its speak
    // call until they played; 0 before any.
    const engine::PcmSamples& lastSpoken() const { return lastSpoken_; }
    double secondsToLastAudio() const { return secondsToLastAudio_; }
    // Writes the last text played as a WAV file, to be heard or measured;
    // false when nothing was played or the file cannot be written.
    bool writeLastSpoken(const std::filesystem::path& file) const;

private:
    void take(EspeakWorker::Outcome outcome);

    std::unique_ptr<EspeakWorker> worker_;
    std::shared_ptr<const engine::AudioClip> playing_;
    int voice_ = 0;
    engine::PcmSamples lastSpoken_;
    std::chrono::steady_clock::time_point askedAt_;
    double secondsToLastAudio_ = 0.0;
    // Posted results reach this object only while it lives.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};
