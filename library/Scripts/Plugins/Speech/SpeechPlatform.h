#pragma once

#include <string>

// The platform's text-to-speech service as the game uses it. A device
// build puts the system's service behind it; the desktop speaks with
// EspeakSpeech and the tests use RecordingSpeech.
//
// Every call is made on the main thread and returns at once: a service
// that synthesizes elsewhere hands its sound back through the engine's
// main-thread dispatcher.
class SpeechPlatform {
public:
    virtual ~SpeechPlatform() = default;

    // Speaks from now on in the voice of a locale such as "es-ES". The
    // engine is the package of the preferred speech engine; a platform
    // without it uses its own.
    virtual void initialize(const std::string& locale, const std::string& enginePackage) = 0;
    // Queues a text to be spoken after what is queued already.
    virtual void speak(const std::string& text) = 0;
    // Ends the speech in progress and drops the queued texts.
    virtual void stop() = 0;
    // Stops and frees the service; initialize starts it again.
    virtual void shutdown() = 0;
    // Opens the system's speech settings where there are some.
    virtual void openSettings() = 0;
    // The name of the default speech engine.
    virtual std::string engineName() const = 0;
};
