#include "engine/services/Random.h"

#include <algorithm>
#include <limits>

namespace engine {

RandomSource::RandomSource() {
    std::random_device device;
    std::seed_seq seeds{device(), device(), device(), device(), device(), device(), device(), device()};
    generator_.seed(seeds);
}

RandomSource::RandomSource(std::uint64_t seed) : generator_(seed) {}

// The draws are made here rather than with the standard distributions,
// whose results differ between standard libraries: a seeded source gives
// the same numbers on every platform.

int RandomSource::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const std::uint64_t span =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - static_cast<std::int64_t>(minInclusive));
    // Draws past the last whole multiple of the span are redrawn, so every
    // value is equally likely.
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(draw % span));
}

float RandomSource::range(float minInclusive, float maxInclusive) {
    const float result = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding can land one step outside the range.
    return std::clamp(result, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float RandomSource::value() {
    // One of 2^24 + 1 evenly spaced floats from 0 to 1, both ends included;
    // each is exact in a float.
    constexpr std::uint64_t steps = std::uint64_t{1} << 24;
    constexpr std::uint64_t span = steps + 1;
    constexpr std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t draw;
    do {
        draw = generator_();
    } while (draw >= limit);
    return static_cast<float>(draw % span) / static_cast<float>(steps);
}

}  // namespace engine
