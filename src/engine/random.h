#pragma once
// The engine-wide uniform pseudo-random source. Seedable so headless runs and
// tests replay; the mapping to a range is our own, so a seed gives the same
// sequence with every standard library.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : generator(seed) {}

    void Seed(std::uint64_t seed) { generator.seed(seed); }

    // A uniform integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A uniform float in [min, max].
    float Range(float min, float max);
    // A uniform float in [0, 1].
    float Value();

private:
    std::mt19937_64 generator;
};

}  // namespace engine
