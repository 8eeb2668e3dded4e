#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace engine {

// Tells, without starting any sound library, whether the machine may have
// a sound output: a playback device of the kernel, or a sound server's
// socket. Starting SDL's sound on a machine with neither prints the sound
// library's errors on the terminal and stalls the start.
class SoundOutputProbe {
public:
    // The value of an environment variable, or null.
    using Environment = std::function<const char*(const char*)>;

    // devices: the kernel's sound device folder.
    explicit SoundOutputProbe(Environment environment, std::filesystem::path devices = "/dev/snd");

    // True when a sound driver is asked for by name (SDL_AUDIODRIVER, or
    // SDL's hint), a sound server answers to this user, or a playback
    // device exists. Empty `reason` when true; else what was missing.
    bool mayHaveOutput(const char* askedDriver, std::string& reason) const;

private:
    bool hasServerSocket() const;
    bool hasPlaybackDevice() const;

    Environment environment_;
    std::filesystem::path devices_;
};

}  // namespace engine
