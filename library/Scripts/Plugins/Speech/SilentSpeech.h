#pragma once

#include <string>

#include "library/Scripts/Plugins/Speech/SpeechPlatform.h"

// Speech where the build has no synthesizer (the browser): says nothing.
class SilentSpeech : public SpeechPlatform {
public:
    void initialize(const std::string&, const std::string&) override {}
    void speak(const std::string&) override {}
    void stop() override {}
    void shutdown() override {}
    void openSettings() override {}
    std::string engineName() const override { return ""; }
};
