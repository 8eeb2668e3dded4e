#include "engine/audio/Audio.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/services/Resources.h"

namespace engine {

std::shared_ptr<AudioClip> AudioDevice::load(std::string name, const std::filesystem::path& file) {
    float length = wavLength(file);
    if (length < 0.0f) return nullptr;
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

Audio::Audio(const Resources& resources, std::unique_ptr<AudioDevice> device)
    : resources_(resources), device_(std::move(device)) {}

std::shared_ptr<const AudioClip> Audio::clip(std::string_view name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    auto file = resources_.soundPath(name);
    if (!file) return nullptr;
    std::shared_ptr<const AudioClip> loaded = device_->load(std::string(name), *file);
    // Only clips that loaded are kept: a missing sound is looked for again
    // next time, which costs little and is rare.
    if (loaded) clips_.emplace(std::string(name), loaded);
    return loaded;
}

std::shared_ptr<const AudioClip> Audio::makeClip(std::string name, float length) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->length = length;
    return clip;
}

int Audio::startVoice(const AudioClip& clip) {
    int voice = nextVoice_++;
    device_->play(voice, clip);
    return voice;
}

void Audio::stopVoice(int voice) { device_->stop(voice); }

void Audio::setPaused(bool paused) {
    paused_ = paused;
    device_->setPaused(paused);
}

void Audio::advance(float realSeconds) {
    if (!paused_ && realSeconds > 0.0f) clock_ += realSeconds;
}

namespace {

std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 | std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
}

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;

}  // namespace

// Walks the RIFF chunks for the format and the sample data. Sizes in the
// file are never trusted past its real end: a data chunk that claims more
// than the file holds (a truncated or still-being-written file) counts only
// the bytes that are there.
float wavLength(const std::filesystem::path& file) {
    std::error_code ec;
    const std::uintmax_t fileSize = std::filesystem::file_size(file, ec);
    if (ec || fileSize < 12) return -1.0f;
    std::ifstream in(file, std::ios::binary);
    if (!in) return -1.0f;

    auto readAt = [&](std::uint64_t offset, unsigned char* out, std::size_t size) {
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
        return static_cast<std::size_t>(in.gcount()) == size;
    };

    std::array<unsigned char, 12> riff{};
    if (!readAt(0, riff.data(), riff.size())) return -1.0f;
    if (std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) return -1.0f;

    std::uint32_t sampleRate = 0;
    std::uint16_t blockAlign = 0;
    bool haveFormat = false;
    std::optional<std::uint64_t> dataSize;

    std::uint64_t pos = 12;
    while (pos + 8 <= fileSize && !(haveFormat && dataSize)) {
        std::array<unsigned char, 8> header{};
        if (!readAt(pos, header.data(), header.size())) return -1.0f;
        const std::uint64_t size = le32(header.data() + 4);
        const std::uint64_t body = pos + 8;
        const std::uint64_t available = fileSize - body;

        if (std::memcmp(header.data(), "fmt ", 4) == 0 && !haveFormat) {
            if (size < 16 || size > available) return -1.0f;
            std::array<unsigned char, 40> fmt{};
            const std::size_t readSize = size < fmt.size() ? static_cast<std::size_t>(size) : fmt.size();
            if (!readAt(body, fmt.data(), readSize)) return -1.0f;
            std::uint16_t format = le16(fmt.data());
            const std::uint16_t channels = le16(fmt.data() + 2);
            sampleRate = le32(fmt.data() + 4);
            blockAlign = le16(fmt.data() + 12);
            const std::uint16_t bitsPerSample = le16(fmt.data() + 14);
            if (format == kFormatExtensible) {
                // The real format is the first two bytes of the sub-format.
                if (size < 40) return -1.0f;
                format = le16(fmt.data() + 24);
            }
            if (format != kFormatPcm || channels == 0 || sampleRate == 0 || blockAlign == 0 || bitsPerSample == 0) {
                return -1.0f;
            }
            haveFormat = true;
        } else if (std::memcmp(header.data(), "data", 4) == 0 && !dataSize) {
            dataSize = size < available ? size : available;
        }
        // Chunks are padded to an even size.
        pos = body + size + (size & 1);
    }

    if (!haveFormat || !dataSize) return -1.0f;
    const std::uint64_t frames = *dataSize / blockAlign;
    return static_cast<float>(static_cast<double>(frames) / sampleRate);
}

}  // namespace engine
