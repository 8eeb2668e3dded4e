/*
 * Converts between PCM WAV files and interleaved 16-bit samples in memory. Reading lets WavHeader
 * locate and describe the sample data, then loads that stretch whole and brings each sample to 16
 * bits. Writing builds the complete file in a string, a 44-byte header and then the samples, and
 * stores it in one go.
 */
#include "engine/audio/WavFile.h"

#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/WavHeader.h"

namespace engine {

namespace {

// The top 16 bits of one little-endian sample; 8-bit samples are unsigned.
std::int16_t sample16(const unsigned char* p, int bytes) {
    // Centres the unsigned range on zero: 128 becomes 0, 0 becomes -32768 and 255 becomes 32512.
    if (bytes == 1) return static_cast<std::int16_t>((p[0] - 128) * 256);
    // The two most significant bytes come last, so a 24-bit sample loses p[0] and keeps p[1] and
    // p[2].
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(p[bytes - 2] | p[bytes - 1] << 8));
}

void put(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::optional<PcmSamples> WavFile::readPcm(const std::filesystem::path& file) {
    const std::optional<WavHeader> header = WavHeader::read(file);
    if (!header) return std::nullopt;
    const int bytes = header->bitsPerSample / 8;
    // Frames must be packed tight: 24-bit stereo needs a blockAlign of 6, so samples padded to
    // four bytes are refused.
    if (header->bitsPerSample % 8 != 0 || bytes < 1 || bytes > 4 || header->blockAlign != header->channels * bytes)
        return std::nullopt;
    // Integer division drops a trailing partial frame: 10 bytes at 4 per frame give 2 frames.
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

bool WavFile::writePcm(const std::filesystem::path& file, const PcmSamples& pcm) {
    if (pcm.sampleRate <= 0 || pcm.channels <= 0) return false;
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.sampleRate);
    const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::string out = "RIFF";
    // The RIFF size leaves out the first 8 bytes, its tag and itself, so the 44 header bytes count
    // as 36.
    put(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    put(out, 16, 4);
    put(out, 1, 2);  // integer PCM
    put(out, channels, 2);
    put(out, rate, 4);
    put(out, rate * channels * 2, 4);
    put(out, channels * 2, 2);
    put(out, 16, 2);
    out += "data";
    put(out, dataBytes, 4);
    for (std::int16_t sample : pcm.samples) put(out, static_cast<std::uint16_t>(sample), 2);
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream.write(out.data(), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(stream);
}

}  // namespace engine
