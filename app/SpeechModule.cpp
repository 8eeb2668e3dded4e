/*
 * Forwards each speech call to the backend held in speech_, which loaded() fills on the first call
 * that needs one. stop() and shutdown() reach only a backend that already exists, so they never
 * cause a load.
 */
#include "app/SpeechModule.h"

#include <string>

#include "app/Module.h"
#include "engine/core/Context.h"
#include "library/Scripts/Plugins/Speech/SilentSpeech.h"

SpeechPlatform& SpeechModule::loaded() const {
    if (speech_) return *speech_;
    using Entry = SpeechPlatform* (*)();
    std::string error;
    auto entry = reinterpret_cast<Entry>(Module::entry(fileName, "septet_speech", "the speech synthesizer", error));
    if (entry) {
        speech_.reset(entry());
    } else {
        engine::log().write(engine::LogLevel::Warning, error + "; the game stays silent");
        speech_ = std::make_unique<SilentSpeech>();
    }
    return *speech_;
}

void SpeechModule::initialize(const std::string& locale, const std::string& enginePackage) {
    loaded().initialize(locale, enginePackage);
}
void SpeechModule::speak(const std::string& text) { loaded().speak(text); }
// Nothing to stop or free before the first word.
void SpeechModule::stop() {
    if (speech_) speech_->stop();
}
void SpeechModule::shutdown() {
    if (speech_) speech_->shutdown();
}
void SpeechModule::openSettings() { loaded().openSettings(); }
std::string SpeechModule::engineName() const { return loaded().engineName(); }
