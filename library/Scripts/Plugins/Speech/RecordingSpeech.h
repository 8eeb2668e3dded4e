#pragma once

#include <string>
#include <vector>

#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

// A speech service that speaks nothing and notes every call, in order:
// "initialize LOCALE ENGINE", "speak TEXT", "stop", "shutdown",
// "openSettings".
class RecordingSpeech : public SpeechPlatform {
public:
    inline static const std::string name = "recording";

    std::vector<std::string> calls;

    void initialize(const std::string& locale, const std::string& enginePackage) override;
    void speak(const std::string& text) override;
    void stop() override;
    void shutdown() override;
    void openSettings() override;
    std::string engineName() const override { return name; }
};
