#pragma once

#include <vector>

// A small additive synthesizer: notes made of partials with an attack, an
// exponential decay and a release, noise bursts, and an echo, mixed into
// one mono buffer.
class Synth {
public:
    static constexpr int sampleRate = 44100;

    struct Partial {
        float ratio;      // of the note's frequency
        float amplitude;
    };
    struct Note {
        float start = 0;     // seconds
        float length = 0.2f;
        float frequency = 440;
        float gain = 0.5f;
        std::vector<Partial> partials{{1, 1}};
        float attack = 0.005f;
        float decay = 1.0f;     // seconds for the level to fall to about a third; higher partials fall faster
        float release = 0.02f;  // fade at the end of the note
        float glide = 1.0f;     // frequency at the end as a share of the start
        float vibratoDepth = 0;  // share of the frequency
        float vibratoRate = 5.5f;
        // Brass-like opening: partial n comes in after attack x (1 + bloom x n).
        float bloom = 0;
    };

    explicit Synth(float seconds);

    void add(const Note& note);
    // White noise through a one-pole low-pass filter.
    void noise(float start, float length, float gain, float decay, float cutoff);
    void echo(float delay, float feedback);
    // Scales the whole sound so that its loudest sample is `peak`.
    void normalise(float peak);

    const std::vector<float>& samples() const { return samples_; }

    // Partials of a few timbres.
    static std::vector<Partial> bell();
    static std::vector<Partial> brass();
    static std::vector<Partial> mellow();

private:
    std::vector<float> samples_;
};
