#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/services/Worker.h"

// The thread that speaks with espeak-ng: it initializes the library,
// chooses voices and synthesizes texts into samples, one request after
// another. Every espeak-ng call of the process is made on such a thread,
// under one lock, since the library keeps its state in globals.
//
// Results and problems go to `report`, on this thread; the caller hands
// them to its own.
class EspeakWorker {
public:
    struct Outcome {
        // The cancel count when the request was made: a result whose count
        // is no longer current was cut off after it was made.
        long generation = 0;
        engine::PcmSamples pcm;  // the spoken text; empty for a message
        std::string text;
        // What went wrong, or a note (a voice that fell back).
        std::string message;
        bool failed = false;
    };
    using Report = std::function<void(Outcome)>;

    explicit EspeakWorker(Report report);
    // Cancels what is in flight and joins the thread.
    ~EspeakWorker();
    EspeakWorker(const EspeakWorker&) = delete;
    EspeakWorker& operator=(const EspeakWorker&) = delete;

    // Speaks from now on in the voice of this locale.
    void setVoice(std::string locale);
    void say(std::string text);
    // Drops the queued texts and cuts off the one being synthesized.
    void cancel();
    long generation() const { return generation_; }
    // Returns once every request made so far has been handled.
    void waitIdle();

    // The voice language for a locale among the languages espeak-ng has:
    // the locale itself ("en-gb"), else its language ("es"), else "en";
    // "" when none of them is there. `note` says why when it fell back.
    static std::string chooseVoice(const std::string& locale, const std::vector<std::string>& languages,
                                   std::string& note);

private:
    struct Request {
        enum class Kind { Voice, Say } kind = Kind::Say;
        std::string text;
        long generation = 0;
    };

    void handle(const Request& request);
    void selectVoice(const std::string& locale, long generation);
    void synthesize(const std::string& text, long generation);

    Report report_;
    std::atomic<long> generation_{0};
    // Last: its thread may run the jobs until it is gone.
    engine::Worker worker_;
};
