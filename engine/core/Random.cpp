/*
 * Draws every value from one generator, created on first use and seeded from std::random_device
 * until InitState reseeds it.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator{std::random_device{}()};
    return generator;
}
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // This distribution includes both ends, hence the - 1: Range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<int> distribution(minInclusive, maxExclusive - 1);
    return distribution(Generator());
}

float Random::Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

void Random::InitState(std::uint64_t seed) { Generator().seed(seed); }

}  // namespace engine
