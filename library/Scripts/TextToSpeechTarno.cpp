#include "library/Scripts/TextToSpeechTarno.h"

#include <memory>
#include <utility>

#include "engine/core/Context.h"
#include "library/Scripts/Idiomes/Idioma.h"
#include "library/Scripts/Plugins/Speech/SilentSpeech.h"
#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

namespace {

constexpr int kOn = 1;
constexpr int kOff = 0;

// The languages with a voice of their own, or of a close one.
const std::pair<const std::string*, const char*> locales[] = {
    {&Idioma::SPANISH, "es-ES"}, {&Idioma::CATALAN, "es-ES"},    {&Idioma::FRENCH, "fr-FR"},
    {&Idioma::GERMAN, "de-DE"},  {&Idioma::ITALIAN, "it-IT"},    {&Idioma::PORTUGUESE, "pt-PT"},
    {&Idioma::HUNGARY, "hu-HU"},
};
constexpr const char* otherLocale = "en-GB";

}  // namespace

std::string TextToSpeechTarno::speechLocale(const std::string& idioma) {
    // The table holds pointers to the language strings, so they are read only here and the table
    // does not depend on their being constructed first. Catalan, for one, yields es-ES; a language
    // not listed falls through to en-GB.
    for (const auto& [language, locale] : locales)
        if (*language == idioma) return locale;
    return otherLocale;
}

SpeechPlatform& TextToSpeechTarno::platform() {
    engine::Context& c = engine::ctx();
    if (auto* installed = c.service<SpeechPlatform>()) return *installed;
    // The front end hands in its speech (the desktop's synthesizer); a
    // context without one is silent.
    auto speech = std::make_shared<SilentSpeech>();
    c.provide<SpeechPlatform>(speech);
    return *speech;
}

// A switch that was never stored reads as off.
bool TextToSpeechTarno::isSound() { return engine::prefs().getInt(SO, kOff) == kOn; }

void TextToSpeechTarno::saveSound(bool isSound) { engine::prefs().setInt(SO, isSound ? kOn : kOff); }

void TextToSpeechTarno::inicializeSpeaker() {
    // Returns with isLoad still false, so the next speak or onStart tries again once the switch is
    // on.
    if (!isSound()) return;
    platform().initialize(speechLocale(Idioma::getIdioma()), enginePackage);
    isLoad = true;
}

void TextToSpeechTarno::speak(const std::string& txt) {
    if (!isLoad) inicializeSpeaker();
    stop();
    platform().speak(txt);
}

void TextToSpeechTarno::announce(const std::string& txt) {
    const std::string locale = speechLocale(Idioma::getIdioma());
    if (announcing_ != locale) {
        platform().initialize(locale, enginePackage);
        announcing_ = locale;
    }
    stop();
    platform().speak(txt);
}

void TextToSpeechTarno::read(const std::string& txt) {
    // With the switch off a read still stops the service, which silences a text begun before it
    // was turned off.
    if (isSound())
        speak(txt);
    else
        stop();
}

void TextToSpeechTarno::readTraduccion(const std::string& txt) {
    if (isSound())
        speak(Idioma::getText(txt));
    else
        stop();
}

// Nothing speaks before a service is in use: stopping makes none.
void TextToSpeechTarno::stop() {
    if (auto* service = engine::ctx().service<SpeechPlatform>()) service->stop();
}

void TextToSpeechTarno::Destroy() {
    stop();
    engine::world().destroy(*this);
}

void TextToSpeechTarno::openSettings() { platform().openSettings(); }

std::string TextToSpeechTarno::getEngineName() { return platform().engineName(); }

// A component made by a request that has initialized it already (the
// speech switch, a read) does not start the service a second time.
void TextToSpeechTarno::onStart() {
    if (!isLoad) inicializeSpeaker();
}

void TextToSpeechTarno::onDisable() { stop(); }

void TextToSpeechTarno::onApplicationQuit() {
    // Looks the service up instead of calling platform(), which would create one only to shut it
    // down.
    if (auto* service = engine::ctx().service<SpeechPlatform>()) service->shutdown();
}
