// The entry point of the speech module, septet-speech.so.

#include "library/Scripts/Plugins/Speech/EspeakSpeech.h"

extern "C" __attribute__((visibility("default"))) SpeechPlatform* septet_speech() { return new EspeakSpeech(); }
