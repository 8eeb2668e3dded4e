#pragma once

#include <memory>

#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

// The desktop's speech on espeak-ng, in the module septet-speech.so: a
// stand-in that loads the module when the game first speaks (or asks for
// the speech engine), so a run that never speaks never loads espeak-ng.
// Without the module the game is silent, with a warning.
class SpeechModule : public SpeechPlatform {
public:
    static constexpr const char* fileName = "septet-speech.so";

    void initialize(const std::string& locale, const std::string& enginePackage) override;
    void speak(const std::string& text) override;
    void stop() override;
    void shutdown() override;
    void openSettings() override;
    std::string engineName() const override;

private:
    SpeechPlatform& loaded() const;

    mutable std::unique_ptr<SpeechPlatform> speech_;
};
