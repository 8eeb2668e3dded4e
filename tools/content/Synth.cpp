/*
 * Mixes additive notes and filtered noise bursts into one mono float buffer whose length the
 * constructor fixes for good. Notes and noise are summed onto what is already there, and whatever
 * would run past the end of the buffer is dropped. Echo and normalising rewrite the buffer in
 * place, so they affect just the sound mixed before them; normalising belongs last, because later
 * additions can rise above the chosen peak again.
 */
#include "tools/content/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {
constexpr float twoPi = 2.0f * std::numbers::pi_v<float>;

float smoothRamp(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}
}  // namespace

Synth::Synth(float seconds) : samples_(static_cast<std::size_t>(seconds * sampleRate), 0.0f) {}

void Synth::add(const Note& note) {
    const auto first = static_cast<std::size_t>(note.start * sampleRate);
    const auto count = static_cast<std::size_t>(note.length * sampleRate);
    std::vector<double> phase(note.partials.size(), 0.0);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        const float share = t / note.length;
        // The glide is exponential: a 440 Hz note with glide 0.5 passes 311 Hz halfway and nears
        // 220 Hz at its end. Vibrato fades in over the first quarter of a second.
        const float pitch = note.frequency * std::pow(note.glide, share) *
                            (1.0f + note.vibratoDepth * std::sin(twoPi * note.vibratoRate * t) * smoothRamp(t / 0.25f));
        const float release = std::clamp((note.length - t) / std::max(note.release, 1e-4f), 0.0f, 1.0f);
        float value = 0.0f;
        for (std::size_t p = 0; p < note.partials.size(); ++p) {
            const Partial& partial = note.partials[p];
            // The attack must be above zero, or the first sample divides 0 by 0. With attack 0.02
            // and bloom 0.5, the third partial (p = 2) takes 0.04 s to open.
            const float opening = note.attack * (1.0f + note.bloom * static_cast<float>(p));
            const float level = smoothRamp(t / opening) * std::exp(-t * (1.0f + 0.6f * static_cast<float>(p)) / note.decay);
            // Phase is accumulated because the pitch changes from sample to sample; frequency
            // times time would jump. It advances for muted partials too, so one that glides back
            // below the limit continues in step.
            phase[p] += static_cast<double>(pitch * partial.ratio) / sampleRate;
            // A partial at or above half the sample rate would fold back as a false lower tone.
            if (pitch * partial.ratio < sampleRate / 2.0f)
                value += partial.amplitude * level * static_cast<float>(std::sin(twoPi * std::fmod(phase[p], 1.0)));
        }
        samples_[first + i] += note.gain * release * value;
    }
}

void Synth::noise(float start, float length, float gain, float decay, float cutoff) {
    std::mt19937 random(20240611u);  // the same sound on every build
    std::uniform_real_distribution<float> white(-1.0f, 1.0f);
    // Filter coefficient for the cutoff: 1000 Hz gives k of about 0.133, so the output moves 13%
    // of the way to each new noise value.
    const float k = 1.0f - std::exp(-twoPi * cutoff / sampleRate);
    float low = 0.0f;
    const auto first = static_cast<std::size_t>(start * sampleRate);
    const auto count = static_cast<std::size_t>(length * sampleRate);
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        low += k * (white(random) - low);
        samples_[first + i] += gain * low * std::exp(-t / decay);
    }
}

void Synth::echo(float delay, float feedback) {
    const auto offset = static_cast<std::size_t>(delay * sampleRate);
    // Running forwards reads samples that already carry their echo, so repeats build up: feedback
    // 0.5 gives 0.5, 0.25, 0.125 of the original.
    for (std::size_t i = offset; i < samples_.size(); ++i) samples_[i] += feedback * samples_[i - offset];
}

void Synth::normalise(float peak) {
    float loudest = 0.0f;
    for (float s : samples_) loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is instead of being divided by zero.
    if (loudest <= 0.0f) return;
    for (float& s : samples_) s *= peak / loudest;
}

std::vector<Synth::Partial> Synth::bell() { return {{1, 1}, {2.0f, 0.35f}, {3.01f, 0.12f}, {4.2f, 0.06f}}; }

std::vector<Synth::Partial> Synth::brass() {
    std::vector<Partial> p;
    for (int n = 1; n <= 12; ++n) p.push_back({static_cast<float>(n), 1.0f / static_cast<float>(n)});
    return p;
}

std::vector<Synth::Partial> Synth::mellow() { return {{1, 1}, {2, 0.18f}, {3, 0.1f}, {5, 0.03f}}; }
