#pragma once

#include <filesystem>
#include <optional>

#include "engine/audio/Audio.h"

namespace engine {

// The samples of a PCM WAV file, for a device that mixes them itself (the
// browser's): 8-, 16-, 24- and 32-bit integer samples, as signed 16 bits.
class WavFile {
public:
    // Nothing when the file is not a PCM WAV file of those sizes or holds
    // no whole frame.
    static std::optional<PcmSamples> readPcm(const std::filesystem::path& file);
    // Writes the samples as a 16-bit PCM WAV file, replacing the file; false
    // when it cannot be written or the samples have no rate or channels.
    static bool writePcm(const std::filesystem::path& file, const PcmSamples& pcm);
};

}  // namespace engine
