/*
 * Builds a whole WAV file in memory, the 44-byte header followed by the samples, and then writes
 * it over any existing file in one go.
 */
#include "tools/content/WavWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>

namespace {
// Appends the low byte first, as WAV requires, whatever the byte order of the machine: 0x1234 in
// two bytes becomes 34 12.
void put(std::string& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
}  // namespace

bool WavWriter::write(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate) {
    const std::uint32_t dataSize = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
    // data chunk's header make 36.
    put(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // PCM
    put(out, 1, 2);  // mono
    put(out, static_cast<std::uint32_t>(sampleRate), 4);
    put(out, static_cast<std::uint32_t>(sampleRate) * 2, 4);
    put(out, 2, 2);   // bytes per frame
    put(out, 16, 2);  // bits per sample
    out += "data";
    put(out, dataSize, 4);
    for (float s : samples) {
        const auto value = static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f));
        put(out, static_cast<std::uint16_t>(value), 2);
    }
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << out;
    return static_cast<bool>(stream);
}
