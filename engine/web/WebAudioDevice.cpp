/*
 * Plays clips through WebAudio, with the C++ side holding little more than integer ids. load() and
 * loadPcm() pass samples or compressed bytes to the script, which stores them under a new id;
 * clipOf() wraps that id in an AudioClip whose last holder frees the script's entry. play() looks
 * the id up and starts a fresh source for the voice, which stop() and the destructor use to
 * silence it. All of this state sits in one page-wide object that the constructor installs, so it
 * must exist before any clip is added.
 */
#include "engine/web/WebAudioDevice.h"

#include <emscripten.h>

#include "engine/audio/OpusFile.h"
#include "engine/audio/WavFile.h"
#include "engine/core/Context.h"
#include "engine/services/WholeFile.h"

namespace engine {

namespace {

// The page's sound state lives in Module.septetAudio: the context once
// unlocked, the clips' samples by id and the sources by voice.
// Made once for the page and kept: a device that replaces another finds
// the context the first tap unlocked.
EM_JS(void, septet_audio_install, (), {
    if (Module.septetAudio) return;
    var audio = {context: null, clips: new Map(), voices: new Map(), paused: false, nextClip: 1};
    Module.septetAudio = audio;
    var Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context || typeof globalThis.addEventListener !== "function") return;
    var unlock = function() {
        try {
            // Created inside the input event, since browsers let a context run only after the
            // player has acted.
            if (!audio.context) audio.context = new Context();
            // A tap during the global pause must not start the sound again, so the remembered flag
            // decides before the context's own state does.
            if (audio.paused) audio.context.suspend();
            else if (audio.context.state !== "running") audio.context.resume();
        } catch (e) {
            console.warn("No sound: " + (e && e.name ? e.name + ": " + e.message : e));
        }
    };
    ["pointerdown", "pointerup", "keydown"].forEach(function(type) {
        // The listeners stay for the life of the page, so a later tap also resumes a context that
        // the browser has suspended. Capturing lets them run before a handler further down can
        // stop the event.
        globalThis.addEventListener(type, unlock, {capture: true, passive: true});
    });
});

// Ends the sources but keeps the context and the clips, which a later device can go on using.
// stop() may throw, and one that does must not keep the others from being stopped.
EM_JS(void, septet_audio_stop_all, (), {
    var audio = Module.septetAudio;
    audio.voices.forEach(function(source) { try { source.stop(); } catch (e) {} });
    audio.voices.clear();
});

// Copies the samples out of the wasm memory, one Float32Array a channel.
EM_JS(int, septet_audio_add_clip, (const short* samples, int count, int channels, int rate), {
    var audio = Module.septetAudio;
    var frames = Math.floor(count / channels);
    var planes = [];
    for (var c = 0; c < channels; c++) planes.push(new Float32Array(frames));
    var first = samples >> 1;
    for (var f = 0; f < frames; f++)
        for (var c = 0; c < channels; c++) planes[c][f] = HEAP16[first + f * channels + c] / 32768;
    var id = audio.nextClip++;
    audio.clips.set(id, {rate: rate, planes: planes, buffer: null});
    return id;
});

// Hands a compressed sound to the browser's decoder: the clip plays once
// it is decoded (an offline context decodes without waiting for a tap).
EM_JS(int, septet_audio_add_encoded, (const char* name, const char* bytes, int size), {
    var audio = Module.septetAudio;
    var id = audio.nextClip++;
    var clip = {rate: 0, planes: null, buffer: null};
    audio.clips.set(id, clip);
    var Offline = globalThis.OfflineAudioContext || globalThis.webkitOfflineAudioContext;
    var what = UTF8ToString(name);
    if (!Offline) {
        console.warn("No sound " + what + ": this browser decodes no sounds");
        return id;
    }
    try {
        // One decoder serves every clip. Its single channel and frame do not limit the result; its
        // rate does matter, as decodeAudioData resamples to 48000 Hz.
        if (!audio.decoder) audio.decoder = new Offline(1, 1, 48000);
        // slice() copies the bytes out of the wasm memory: decodeAudioData detaches the buffer it
        // is given, and the caller's string is gone before decoding ends.
        audio.decoder.decodeAudioData(HEAPU8.slice(bytes, bytes + size).buffer).then(function(buffer) {
            clip.buffer = buffer;
        }, function(e) {
            console.warn("Cannot decode the sound " + what + ": " + (e && e.name ? e.name + ": " + e.message : e));
        });
    } catch (e) {
        // The id is still returned after a failure. Its clip has neither planes nor buffer, so
        // playing it does nothing.
        console.warn("Cannot decode the sound " + what + ": " + (e && e.name ? e.name + ": " + e.message : e));
    }
    return id;
});

// A source already playing has its own hold on the buffer and sounds to its end.
EM_JS(void, septet_audio_forget_clip, (int id), {
    if (Module.septetAudio) Module.septetAudio.clips.delete(id);
});

EM_JS(void, septet_audio_play, (int voice, int id), {
    var audio = Module.septetAudio;
    var clip = audio && audio.clips.get(id);
    if (!clip || !audio.context) return;
    var context = audio.context;
    // A compressed sound still decoding is not heard.
    if (!clip.buffer && !clip.planes) return;
    try {
        // Samples become an AudioBuffer only here because that takes a context, which may not
        // exist yet when the clip is loaded.
        if (!clip.buffer) {
            clip.buffer = context.createBuffer(clip.planes.length, clip.planes[0].length, clip.rate);
            clip.planes.forEach(function(plane, c) { clip.buffer.copyToChannel(plane, c); });
            // The page has one context: the buffer serves every later play.
            clip.planes = null;
        }
        // A buffer source can be started only once, so each play makes a new one around the shared
        // buffer.
        var source = context.createBufferSource();
        source.buffer = clip.buffer;
        source.connect(context.destination);
        source.onended = function() {
            // The voice may have been given a newer source by the time this one ends. If voice 3
            // plays A and then B, the end of A must leave B's entry in place, or stop(3) would no
            // longer find it.
            if (audio.voices.get(voice) === source) audio.voices.delete(voice);
        };
        source.start();
        // Recorded only after start() has succeeded, so a play that throws leaves no entry for the
        // voice.
        audio.voices.set(voice, source);
    } catch (e) {
        console.warn("Cannot play a sound: " + (e && e.name ? e.name + ": " + e.message : e));
    }
});

// A voice whose sound has ended has no entry, so stopping it again does nothing.
EM_JS(void, septet_audio_stop, (int voice), {
    var audio = Module.septetAudio;
    var source = audio && audio.voices.get(voice);
    if (!source) return;
    audio.voices.delete(voice);
    try { source.stop(); } catch (e) {}
});

// The flag is kept even before a context exists, so a game paused before the first tap gets its
// context suspended.
EM_JS(void, septet_audio_pause, (int paused), {
    var audio = Module.septetAudio;
    if (!audio) return;
    audio.paused = !!paused;
    if (!audio.context) return;
    if (paused) audio.context.suspend();
    else audio.context.resume();
});

}  // namespace

WebAudioDevice::WebAudioDevice() { septet_audio_install(); }

WebAudioDevice::~WebAudioDevice() { septet_audio_stop_all(); }

std::shared_ptr<AudioClip> WebAudioDevice::load(std::string name, const std::filesystem::path& file) {
    if (file.extension() == ".opus") return loadOpus(std::move(name), file);
    const std::optional<PcmSamples> pcm = WavFile::readPcm(file);
    if (!pcm) return nullptr;
    return loadPcm(std::move(name), *pcm);
}

std::shared_ptr<AudioClip> WebAudioDevice::loadOpus(std::string name, const std::filesystem::path& file) {
    const std::optional<std::string> bytes = WholeFile::read(file);
    // The length is read from the file itself because the clip needs it now, while the browser's
    // decoder answers later.
    const std::optional<float> length = bytes ? OpusFile::length(*bytes) : std::nullopt;
    if (!length) {
        // An unreadable file ends here as well as one without a length. The log belongs to the
        // engine context, hence the check.
        if (hasContext()) log().write(LogLevel::Warning, "The sound " + file.string() + " is no Ogg Opus file");
        return nullptr;
    }
    const int id = septet_audio_add_encoded(name.c_str(), bytes->data(), static_cast<int>(bytes->size()));
    return clipOf(std::move(name), *length, id);
}

std::shared_ptr<AudioClip> WebAudioDevice::loadPcm(std::string name, const PcmSamples& pcm) {
    if (pcm.samples.empty() || pcm.length() <= 0.0f) return nullptr;
    // The count covers all channels together: 8 samples in 2 channels are 4 frames for the script.
    const int id = septet_audio_add_clip(pcm.samples.data(), static_cast<int>(pcm.samples.size()), pcm.channels,
                                         pcm.sampleRate);
    return clipOf(std::move(name), pcm.length(), id);
}

std::shared_ptr<AudioClip> WebAudioDevice::clipOf(std::string name, float length, int id) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    // The id, with the samples let go of when the last holder of the clip
    // goes.
    clip->data = std::shared_ptr<void>(new int(id), [](void* held) {
        auto* clipId = static_cast<int*>(held);
        septet_audio_forget_clip(*clipId);
        delete clipId;
    });
    return clip;
}

void WebAudioDevice::play(int voice, const AudioClip& clip) {
    // A clip made in code, or by another device, has no samples here.
    if (const auto* id = static_cast<const int*>(clip.data.get())) septet_audio_play(voice, *id);
}

void WebAudioDevice::stop(int voice) { septet_audio_stop(voice); }

void WebAudioDevice::setPaused(bool paused) { septet_audio_pause(paused ? 1 : 0); }

}  // namespace engine
