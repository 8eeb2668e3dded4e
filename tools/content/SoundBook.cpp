#include "tools/content/SoundBook.h"

#include <cmath>
#include <map>

#include "tools/content/WavWriter.h"

namespace {
// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
float pitch(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }
}  // namespace

std::vector<std::string> SoundBook::names() {
    return {"key", "tick", "success", "error", "gameOver", "trumpet", "pangram"};
}

bool SoundBook::write(const std::string& name, const std::filesystem::path& folder) {
    static const std::map<std::string, Synth (*)()> makers = {{"key", key},         {"tick", tick},
                                                               {"success", success}, {"error", error},
                                                               {"gameOver", gameOver}, {"trumpet", trumpet},
                                                               {"pangram", pangram}};
    auto it = makers.find(name);
    if (it == makers.end()) return false;
    return WavWriter::write(folder / (name + ".wav"), it->second().samples(), Synth::sampleRate);
}

// A soft wooden "tock", short enough for fast typing.
Synth SoundBook::key() {
    Synth s(0.09f);
    Synth::Note n;
    n.length = 0.09f;
    n.frequency = 700;
    n.glide = 0.78f;
    n.partials = {{1, 1}, {2.3f, 0.25f}};
    n.attack = 0.0015f;
    n.decay = 0.022f;
    s.add(n);
    s.noise(0, 0.01f, 0.25f, 0.002f, 3500);
    s.normalise(0.45f);
    return s;
}

// A dry, high click that stands out from the key sound.
Synth SoundBook::tick() {
    Synth s(0.07f);
    Synth::Note n;
    n.length = 0.07f;
    n.frequency = 1568;
    n.partials = {{1, 1}, {2.76f, 0.3f}};
    n.attack = 0.001f;
    n.decay = 0.014f;
    s.add(n);
    s.noise(0, 0.006f, 0.3f, 0.0015f, 6000);
    s.normalise(0.5f);
    return s;
}

// A rising major arpeggio of bells.
Synth SoundBook::success() {
    Synth s(0.9f);
    const int notes[] = {76, 80, 83, 88};  // E5 G#5 B5 E6
    for (int i = 0; i < 4; ++i) {
        Synth::Note n;
        n.start = 0.075f * static_cast<float>(i);
        n.length = i == 3 ? 0.6f : 0.35f;
        n.frequency = pitch(notes[i]);
        n.partials = Synth::bell();
        n.attack = 0.003f;
        n.decay = i == 3 ? 0.32f : 0.18f;
        n.release = 0.08f;
        n.gain = i == 3 ? 0.55f : 0.42f;
        s.add(n);
    }
    s.echo(0.11f, 0.22f);
    s.normalise(0.7f);
    return s;
}

// A pangram: a quick rising run of bells up two octaves, ending on a
// bright chord, longer and fuller than a found word's arpeggio.
Synth SoundBook::pangram() {
    Synth s(1.4f);
    const int run[] = {72, 76, 79, 84, 88, 91};  // C5 E5 G5 C6 E6 G6
    for (int i = 0; i < 6; ++i) {
        Synth::Note n;
        n.start = 0.06f * static_cast<float>(i);
        n.length = 0.3f;
        n.frequency = pitch(run[i]);
        n.partials = Synth::bell();
        n.attack = 0.003f;
        n.decay = 0.16f;
        n.release = 0.06f;
        n.gain = 0.36f;
        s.add(n);
    }
    for (int note : {84, 88, 91, 96}) {  // the closing C major chord
        Synth::Note n;
        n.start = 0.4f;
        n.length = 0.85f;
        n.frequency = pitch(note);
        n.partials = Synth::bell();
        n.attack = 0.004f;
        n.decay = 0.45f;
        n.release = 0.12f;
        n.gain = 0.3f;
        s.add(n);
    }
    s.echo(0.12f, 0.25f);
    s.normalise(0.75f);
    return s;
}

// Two low, falling notes.
Synth SoundBook::error() {
    Synth s(0.45f);
    const int notes[] = {62, 57};  // D4 A3
    for (int i = 0; i < 2; ++i) {
        Synth::Note n;
        n.start = 0.14f * static_cast<float>(i);
        n.length = i == 1 ? 0.3f : 0.14f;
        n.frequency = pitch(notes[i]);
        n.partials = {{1, 1}, {3, 0.3f}, {5, 0.12f}};
        n.attack = 0.006f;
        n.decay = 0.2f;
        n.release = 0.05f;
        s.add(n);
    }
    s.normalise(0.55f);
    return s;
}

// A slow falling minor line that ends with a sigh.
Synth SoundBook::gameOver() {
    Synth s(1.6f);
    const int notes[] = {72, 68, 65, 60};  // C5 Ab4 F4 C4
    for (int i = 0; i < 4; ++i) {
        Synth::Note n;
        n.start = 0.24f * static_cast<float>(i);
        n.length = i == 3 ? 0.85f : 0.26f;
        n.frequency = pitch(notes[i]);
        n.partials = Synth::mellow();
        n.attack = 0.012f;
        n.decay = i == 3 ? 0.6f : 0.35f;
        n.release = i == 3 ? 0.3f : 0.04f;
        n.glide = i == 3 ? 0.97f : 1.0f;
        n.vibratoDepth = i == 3 ? 0.006f : 0.0f;
        s.add(n);
    }
    s.echo(0.16f, 0.2f);
    s.normalise(0.6f);
    return s;
}

// A brass fanfare: three quick pick-up notes and a held top note.
Synth SoundBook::trumpet() {
    Synth s(1.9f);
    struct Step {
        int midi;
        float start, length;
    };
    const Step steps[] = {{67, 0.0f, 0.13f}, {72, 0.15f, 0.13f}, {76, 0.30f, 0.13f},
                          {79, 0.45f, 0.42f}, {76, 0.90f, 0.14f}, {79, 1.06f, 0.62f}};
    for (const Step& step : steps) {
        Synth::Note n;
        n.start = step.start;
        n.length = step.length;
        n.frequency = pitch(step.midi);
        n.partials = Synth::brass();
        n.attack = 0.018f;
        n.bloom = 0.35f;
        n.decay = 2.5f;
        n.release = 0.05f;
        n.vibratoDepth = step.length > 0.3f ? 0.004f : 0.0f;
        n.gain = 0.3f;
        s.add(n);
    }
    s.echo(0.13f, 0.18f);
    s.normalise(0.7f);
    return s;
}
