/*
 * Judges from environment variables and file names alone, without opening a device or contacting a
 * server. The checks run in order and the first sign of an output settles it: a driver asked for,
 * then a sound server, then a playback device.
 */
#include "engine/sdl/SoundOutputProbe.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

SoundOutputProbe::SoundOutputProbe(Environment environment, fs::path devices)
    : environment_(std::move(environment)), devices_(std::move(devices)) {}

bool SoundOutputProbe::mayHaveOutput(const char* askedDriver, std::string& reason) const {
    reason.clear();
    if (askedDriver && *askedDriver) return true;
    if (hasServerSocket() || hasPlaybackDevice()) return true;
    reason = "no sound card and no sound server";
    return false;
}

bool SoundOutputProbe::hasServerSocket() const {
    const char* server = environment_("PULSE_SERVER");
    // A named server counts without a socket check, as it can be on another machine.
    if (server && *server) return true;
    const char* runtime = environment_("XDG_RUNTIME_DIR");
    if (!runtime || !*runtime) return false;
    std::error_code ec;
    // With the error code passed, a path that cannot be examined counts as absent instead of
    // throwing.
    for (const char* socket : {"pulse/native", "pipewire-0"})
        if (fs::exists(fs::path(runtime) / socket, ec)) return true;
    return false;
}

// ALSA names playback devices pcmC<card>D<device>p.
bool SoundOutputProbe::hasPlaybackDevice() const {
    std::error_code ec;
    // A missing folder sets ec, so the loop ends before its first pass. The name pcmC0D0p matches,
    // while the capture device pcmC0D0c does not.
    for (fs::directory_iterator it(devices_, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.starts_with("pcmC") && name.ends_with("p")) return true;
    }
    return false;
}

}  // namespace engine
