#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

// What the length of a PCM WAV file is computed from: its sample rate, the
// bytes of one frame and the bytes of sample data that are really there.
//
// libsndfile and SDL both refuse a file whose data chunk stands before its
// format chunk, which RIFF allows and the tests hold to, so the chunks
// are walked here.
struct WavHeader {
    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint64_t dataBytes = 0;
    std::uint16_t channels = 0;
    std::uint16_t bitsPerSample = 0;
    // Where the sample data starts in the file.
    std::uint64_t dataOffset = 0;

    // The header of a PCM WAV file (plain or extensible), or nothing for
    // any other file. Sizes in the file are never trusted past its real
    // end: a data chunk that claims more than the file holds (a truncated
    // or still-being-written file) counts only the bytes that are there.
    static std::optional<WavHeader> read(const std::filesystem::path& file);
};

}  // namespace engine
