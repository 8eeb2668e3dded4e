#include "library/Scripts/Plugins/Speech/EspeakWorker.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/text/TextEdits.h"

namespace {

// espeak-ng keeps one set of globals per process: every worker takes this
// lock around its calls. The library is initialized once and kept until
// the process ends: espeak_Terminate waits for ever on the library's own
// thread (espeak-ng 1.51).
std::mutex libraryLock;
bool libraryStarted = false;
int librarySampleRate = 0;
std::string libraryVoice;

// One synthesis as the library's callback sees it.
struct Synthesis {
    std::vector<std::int16_t> samples;
    long generation = 0;
    const std::atomic<long>* current = nullptr;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    auto* synthesis = events ? static_cast<Synthesis*>(events->user_data) : nullptr;
    if (!synthesis) return 0;
    if (wav && count > 0) synthesis->samples.insert(synthesis->samples.end(), wav, wav + count);
    // Non-zero ends the synthesis: the text was cut off meanwhile.
    return *synthesis->current != synthesis->generation ? 1 : 0;
}

// The languages of the installed voices, lower case.
std::vector<std::string> installedLanguages() {
    std::vector<std::string> out;
    const espeak_VOICE** voices = espeak_ListVoices(nullptr);
    for (; voices && *voices; ++voices) {
        // Each language is a priority byte and a text; an empty text ends them.
        const char* entry = (*voices)->languages;
        while (entry && entry[0] != 0 && entry[1] != 0) {
            out.push_back(engine::asciiLower(entry + 1));
            entry += 1 + std::strlen(entry + 1) + 1;
        }
    }
    return out;
}

}  // namespace

// The worker runs what is queued at its end: a voice still to choose, and
// texts, which the cancel at destruction skips.
EspeakWorker::EspeakWorker(Report report)
    : report_(std::move(report)), worker_({}, {}, engine::Worker::AtEnd::RunQueued) {}

EspeakWorker::~EspeakWorker() {
    cancel();
    worker_.stop();
}

void EspeakWorker::setVoice(std::string locale) {
    worker_.post([this, request = Request{Request::Kind::Voice, std::move(locale), generation_}] { handle(request); });
}

void EspeakWorker::say(std::string text) {
    worker_.post([this, request = Request{Request::Kind::Say, std::move(text), generation_}] {
        // A text queued before a cancel is dropped; a voice stays chosen.
        if (request.generation != generation_) return;
        handle(request);
    });
}

void EspeakWorker::cancel() { ++generation_; }

void EspeakWorker::waitIdle() { worker_.waitIdle(); }

void EspeakWorker::handle(const Request& request) {
    std::lock_guard lock(libraryLock);
    if (!libraryStarted) {
        // Without DONT_EXIT the library ends the process when its data is missing.
        librarySampleRate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
        if (librarySampleRate <= 0) {
            report_({request.generation, {}, request.text, "espeak-ng cannot start: its voice data is missing", true});
            return;
        }
        espeak_SetSynthCallback(collect);
        libraryStarted = true;
    }
    if (request.kind == Request::Kind::Voice)
        selectVoice(request.text, request.generation);
    else
        synthesize(request.text, request.generation);
}

void EspeakWorker::selectVoice(const std::string& locale, long generation) {
    std::string note;
    const std::string voice = chooseVoice(locale, installedLanguages(), note);
    if (!note.empty()) report_({generation, {}, locale, note, voice.empty()});
    if (voice.empty() || voice == libraryVoice) return;
    espeak_VOICE wanted{};
    wanted.languages = voice.c_str();
    if (espeak_SetVoiceByProperties(&wanted) != EE_OK) {
        report_({generation, {}, locale, "espeak-ng cannot load the voice \"" + voice + "\"", true});
        return;
    }
    libraryVoice = voice;
}

void EspeakWorker::synthesize(const std::string& text, long generation) {
    if (generation != generation_) return;
    Synthesis synthesis;
    synthesis.generation = generation;
    synthesis.current = &generation_;
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                                             nullptr, &synthesis);
    if (generation != generation_) return;
    if (result != EE_OK) {
        report_({generation, {}, text, "espeak-ng could not speak \"" + text + "\"", true});
        return;
    }
    Outcome outcome;
    outcome.generation = generation;
    outcome.text = text;
    outcome.pcm.samples = std::move(synthesis.samples);
    outcome.pcm.sampleRate = librarySampleRate;
    report_(std::move(outcome));
}

std::string EspeakWorker::chooseVoice(const std::string& locale, const std::vector<std::string>& languages,
                                      std::string& note) {
    auto has = [&](const std::string& language) {
        return std::find(languages.begin(), languages.end(), language) != languages.end();
    };
    const std::string wanted = engine::asciiLower(locale);
    if (has(wanted)) return wanted;
    const std::string language = wanted.substr(0, wanted.find_first_of("-_"));
    if (has(language)) return language;
    if (has("en")) {
        note = "espeak-ng has no voice for \"" + locale + "\"; speaking English";
        return "en";
    }
    note = "espeak-ng has no voice for \"" + locale + "\" nor an English one; speech stays silent";
    return "";
}
