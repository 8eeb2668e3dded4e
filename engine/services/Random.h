#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The uniform random source. The game never seeds it; tests install a
// seeded one to get repeatable draws.
class RandomSource {
public:
    RandomSource();  // seeded from the system's entropy
    explicit RandomSource(std::uint64_t seed);

    // An integer in [minInclusive, maxExclusive); minInclusive when the
    // range is empty.
    int range(int minInclusive, int maxExclusive);
    // A float in [minInclusive, maxInclusive].
    float range(float minInclusive, float maxInclusive);
    // A float in [0, 1].
    float value();

private:
    std::mt19937_64 generator_;
};

}  // namespace engine
