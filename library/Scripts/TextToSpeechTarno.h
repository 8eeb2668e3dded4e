#pragma once

#include <string>

#include "library/Scripts/Singleton.h"

class SpeechPlatform;

// Reads texts aloud in the current language through the platform's speech
// service, when the player has switched speech on (it is off until then,
// apart from the sound switch). One exists at a time: instance().
//
// It initializes the service when its screen starts, stops the speech in
// progress when hidden or disabled, and shuts the service down when the
// game ends.
class TextToSpeechTarno : public Singleton<TextToSpeechTarno> {
public:
    // Passed to the service as the preferred engine.
    inline static const std::string enginePackage = "com.google.android.tts";

    // With speech on: initializes the service in the locale of the current
    // language; again after a language change. Off: does nothing.
    void inicializeSpeaker();
    static bool isSound();
    static void saveSound(bool isSound);
    // Initializes first when this component has not yet, then cuts off
    // what is being said and says txt.
    void speak(const std::string& txt);
    // Says txt whatever the switch says (the spoken mode's voice), in the
    // voice of the current language: initializes first when the service is
    // not yet in that language, then cuts off what is being said.
    void announce(const std::string& txt);
    // With speech on, speak; off, only stop.
    void read(const std::string& txt);
    // read of the translated text of the tag (the tag when it has none).
    void readTraduccion(const std::string& txt);
    void stop();
    // Stops and removes this component.
    void Destroy();
    void openSettings();
    std::string getEngineName();

    // The speech locale of a language: "ca" speaks Spanish, "nl", "ru" and
    // every language without a voice of its own British English.
    static std::string speechLocale(const std::string& idioma);
    // The service installed in the engine context; espeak-ng when none is.
    static SpeechPlatform& platform();

    bool isLoaded() const { return isLoad; }

protected:
    void onStart() override;
    void onDisable() override;
    void onApplicationQuit() override;

private:
    inline static const std::string SO = "sonido";
    bool isLoad = false;
    std::string announcing_;  // the locale announce() initialized
};
