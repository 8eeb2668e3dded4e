/*
 * Finds the format and the sample data of a PCM WAV file by walking its chunks, without loading
 * the samples. Each chunk's eight-byte header gives its name and size, and the size leads to the
 * next chunk, so unknown chunks are skipped and the two needed ones may come in either order. A
 * header is returned only when both were found and the format is usable.
 */
#include "engine/audio/WavHeader.h"

#include <array>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

// A file read at given offsets, each read whole or not at all.
class ByteFile {
public:
    explicit ByteFile(const std::filesystem::path& file) : in_(file, std::ios::binary) {}
    bool open() const { return static_cast<bool>(in_); }
    bool readAt(std::uint64_t offset, unsigned char* out, std::size_t size) {
        // An earlier short read leaves the stream failed, and a failed stream would ignore the
        // seek.
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        in_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in_.gcount()) == size;
    }

private:
    std::ifstream in_;
};

// The sample rate and frame size of a "fmt " chunk of `size` bytes at
// `body`, when it describes PCM samples.
bool readFormat(ByteFile& in, std::uint64_t body, std::uint64_t size, WavHeader& header) {
    std::array<unsigned char, 40> fmt{};
    // A plain 16-byte chunk fills only the start of the array and a longer one is cut at 40 bytes.
    // The caller has already refused sizes under 16, so the fields up to offset 15 come from the
    // file.
    const std::size_t readSize = size < fmt.size() ? static_cast<std::size_t>(size) : fmt.size();
    if (!in.readAt(body, fmt.data(), readSize)) return false;
    std::uint16_t format = le16(fmt.data());
    const std::uint16_t channels = le16(fmt.data() + 2);
    header.channels = channels;
    header.sampleRate = le32(fmt.data() + 4);
    header.blockAlign = le16(fmt.data() + 12);
    const std::uint16_t bitsPerSample = le16(fmt.data() + 14);
    header.bitsPerSample = bitsPerSample;
    if (format == kFormatExtensible) {
        // The real format is the first two bytes of the sub-format.
        if (size < 40) return false;
        format = le16(fmt.data() + 24);
    }
    // The zero checks let callers divide by the frame size and the rate.
    return format == kFormatPcm && channels != 0 && header.sampleRate != 0 && header.blockAlign != 0 &&
           bitsPerSample != 0;
}

bool isWaveFile(ByteFile& in) {
    std::array<unsigned char, 12> riff{};
    return in.readAt(0, riff.data(), riff.size()) && std::memcmp(riff.data(), "RIFF", 4) == 0 &&
           std::memcmp(riff.data() + 8, "WAVE", 4) == 0;
}

}  // namespace

std::optional<WavHeader> WavHeader::read(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
    if (ec || fileSize < 12) return std::nullopt;
    ByteFile in(file);
    if (!in.open() || !isWaveFile(in)) return std::nullopt;

    WavHeader header;
    bool haveFormat = false;
    std::optional<std::uint64_t> dataSize;
    // Requiring eight bytes for the chunk header also keeps the subtraction for the available
    // bytes from wrapping below zero.
    for (std::uint64_t pos = 12; pos + 8 <= fileSize && !(haveFormat && dataSize);) {
        std::array<unsigned char, 8> chunk{};
        if (!in.readAt(pos, chunk.data(), chunk.size())) return std::nullopt;
        // Held in 64 bits so that adding a size near the 32-bit limit to the position cannot wrap
        // and send the walk backwards.
        const std::uint64_t size = le32(chunk.data() + 4);
        const std::uint64_t body = pos + 8;
        const std::uint64_t available = fileSize - body;
        // Only the first format chunk counts, and likewise the first data chunk; later ones are
        // skipped like unknown chunks.
        if (std::memcmp(chunk.data(), "fmt ", 4) == 0 && !haveFormat) {
            if (size < 16 || size > available || !readFormat(in, body, size, header)) return std::nullopt;
            haveFormat = true;
        } else if (std::memcmp(chunk.data(), "data", 4) == 0 && !dataSize) {
            // A chunk that claims 1000 bytes with 600 left in the file counts as 600.
            dataSize = size < available ? size : available;
            header.dataOffset = body;
        }
        // Chunks are padded to an even size.
        pos = body + size + (size & 1);
    }
    if (!haveFormat || !dataSize) return std::nullopt;
    header.dataBytes = *dataSize;
    return header;
}

}  // namespace engine
