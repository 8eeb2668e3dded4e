/*
 * Turns text into sound in two steps: the worker synthesizes it and its outcome is posted to the
 * dispatcher, then take plays it on the main thread. The worker's generation number links the two,
 * since stop raises it and take drops outcomes that carry another one. Callbacks hold alive_
 * weakly, so one that runs after destruction leaves the object alone.
 */
#include "library/Scripts/Plugins/Speech/EspeakSpeech.h"

#include <espeak-ng/speak_lib.h>

#include "engine/audio/WavFile.h"
#include "engine/core/Context.h"

namespace {

void note(engine::LogLevel level, const std::string& text) { engine::log().write(level, "Speech: " + text); }

}  // namespace

EspeakSpeech::EspeakSpeech() {
    std::weak_ptr<const bool> alive = alive_;
    engine::ctx().dispatcher().addSettler([alive, this] {
        if (alive.lock() && worker_) worker_->waitIdle();
    });
}

EspeakSpeech::~EspeakSpeech() { shutdown(); }

void EspeakSpeech::initialize(const std::string& locale, const std::string& enginePackage) {
    // A repeated call keeps the worker and just asks for the voice; after shutdown a new worker is
    // made.
    if (!worker_) {
        std::weak_ptr<const bool> alive = alive_;
        worker_ = std::make_unique<EspeakWorker>(
            [alive, this, dispatcher = engine::ctx().dispatcherHandle()](EspeakWorker::Outcome outcome) {
                // The object is touched on the main thread only, where it
                // is also destroyed.
                dispatcher->post([alive, this, outcome = std::move(outcome)]() mutable {
                    if (alive.lock()) take(std::move(outcome));
                });
            });
    }
    if (engine::ctx().debugLogging())
        note(engine::LogLevel::Info, "espeak-ng speaks " + locale + " (the engine " + enginePackage + " is not on this desktop)");
    worker_->setVoice(locale);
}

void EspeakSpeech::speak(const std::string& text) {
    if (!worker_) {
        note(engine::LogLevel::Warning, "not initialized; \"" + text + "\" is not spoken");
        return;
    }
    askedAt_ = std::chrono::steady_clock::now();
    worker_->say(text);
}

void EspeakSpeech::stop() {
    // This also drops finished texts still waiting in the dispatcher: one asked for at generation
    // 3 no longer matches once the cancel makes it 4.
    if (worker_) worker_->cancel();
    if (voice_ != 0) engine::ctx().audio().stopVoice(voice_);
    voice_ = 0;
    playing_.reset();
}

void EspeakSpeech::shutdown() {
    // Both steps accept that nothing is running, so the destructor may repeat an earlier shutdown.
    stop();
    worker_.reset();
}

void EspeakSpeech::openSettings() {
    note(engine::LogLevel::Info, "this desktop has no speech settings; espeak-ng speaks with its own voices");
}

std::string EspeakSpeech::engineName() const {
    const char* version = espeak_Info(nullptr);
    return std::string("espeak-ng") + (version ? std::string(" ") + version : "");
}

void EspeakSpeech::waitIdle() {
    if (worker_) worker_->waitIdle();
    // Must follow the worker's wait, which is what puts the last outcomes into this queue.
    engine::ctx().dispatcher().runPending();
}

bool EspeakSpeech::writeLastSpoken(const std::filesystem::path& file) const {
    return !lastSpoken_.samples.empty() && engine::WavFile::writePcm(file, lastSpoken_);
}

void EspeakSpeech::take(EspeakWorker::Outcome outcome) {
    if (!outcome.message.empty()) note(outcome.failed ? engine::LogLevel::Error : engine::LogLevel::Warning, outcome.message);
    // Messages are logged before this test, so even a cancelled text reports its error. Outcomes
    // without samples, such as those about a voice, end here.
    if (outcome.pcm.samples.empty() || !worker_ || outcome.generation != worker_->generation()) return;
    secondsToLastAudio_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - askedAt_).count();
    engine::Audio& audio = engine::ctx().audio();
    if (voice_ != 0) audio.stopVoice(voice_);
    playing_ = audio.pcmClip("speech", outcome.pcm);
    voice_ = playing_ ? audio.startVoice(*playing_) : 0;
    // Moved last, because pcmClip above still reads the samples.
    lastSpoken_ = std::move(outcome.pcm);
}
