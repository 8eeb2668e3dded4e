#pragma once

#include <filesystem>
#include <vector>

// Writes mono 16-bit PCM WAV files.
class WavWriter {
public:
    // samples in -1..1; values beyond are clipped.
    static bool write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate);
};
