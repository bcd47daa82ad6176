#pragma once

#include <cstdint>

namespace engine {

// The engine's shared generator for cosmetic choices (sound variants, picks of a music track).
// Unseeded by default; tests fix it with InitState. Main thread only. Runs that must repeat use a
// generator of their own, seeded.
class Random {
public:
    Random() = delete;

    // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform in [0, 1).
    static float Value();
    static void InitState(std::uint64_t seed);
};

}  // namespace engine
