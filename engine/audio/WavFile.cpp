/*
 * Turns the sample data of a PCM WAV file into signed 16-bit samples. The header gives the layout
 * and the data's offset, then the whole frames are read in one go and converted sample by sample,
 * channels staying interleaved.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <vector>

#include "engine/audio/WavHeader.h"

namespace engine {

namespace {

// The top 16 bits of one little-endian sample; 8-bit samples are unsigned.
std::int16_t sample16(const unsigned char* p, int bytes) {
    // Moves the midpoint 128 to zero and scales up: 0 becomes -32768 and 255 becomes 32512.
    if (bytes == 1) return static_cast<std::int16_t>((p[0] - 128) * 256);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[bytes - 2] | p[bytes - 1] << 8));
}

}  // namespace

std::optional<PcmSamples> WavFile::readPcm(const std::filesystem::path& file) {
    const std::optional<WavHeader> header = WavHeader::read(file);
    if (!header) return std::nullopt;
    const int bytes = header->bitsPerSample / 8;
    // Samples must be packed without padding, because the loop below steps by the sample size
    // alone; 24-bit samples stored in four bytes each are refused.
    if (header->bitsPerSample % 8 != 0 || bytes < 1 || bytes > 4 || header->blockAlign != header->channels * bytes)
        return std::nullopt;
    const std::uint64_t frames = header->dataBytes / header->blockAlign;
    if (frames == 0) return std::nullopt;

    std::vector<unsigned char> data(static_cast<std::size_t>(frames * header->blockAlign));
    std::ifstream in(file, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(header->dataOffset));
    in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
    if (static_cast<std::size_t>(in.gcount()) != data.size()) return std::nullopt;

    PcmSamples pcm;
    pcm.sampleRate = static_cast<int>(header->sampleRate);
    pcm.channels = header->channels;
    pcm.samples.reserve(data.size() / static_cast<std::size_t>(bytes));
    for (std::size_t at = 0; at < data.size(); at += static_cast<std::size_t>(bytes))
        pcm.samples.push_back(sample16(data.data() + at, bytes));
    return pcm;
}

}  // namespace engine
