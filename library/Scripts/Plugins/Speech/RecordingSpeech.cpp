/*
 * Appends one line of text to `calls` for each request, arguments included, so the order and
 * content of the requests can be read back afterwards.
 */
#include "library/Scripts/Plugins/Speech/RecordingSpeech.h"

void RecordingSpeech::initialize(const std::string& locale, const std::string& enginePackage) {
    calls.push_back("initialize " + locale + " " + enginePackage);
}

void RecordingSpeech::speak(const std::string& text) { calls.push_back("speak " + text); }

void RecordingSpeech::stop() { calls.emplace_back("stop"); }

void RecordingSpeech::shutdown() { calls.emplace_back("shutdown"); }

void RecordingSpeech::openSettings() { calls.emplace_back("openSettings"); }
