#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

namespace parlor {

// Colour permutations that are never the identity and never the previous one of the same level.
struct SeedColorVariantPermutation {
    using Permutation = std::vector<std::int32_t>;
    // One generator per variant, default-seeded: variants are not meant to be reproducible.
    using Rng = std::mt19937;

    // None below two colours. A previous permutation of another length is ignored. Two colours
    // alternate between swapped and unswapped.
    static std::optional<Permutation> Generate(std::int32_t count, const Permutation* previous, Rng& rng);
    static Permutation CreateIdentity(std::int32_t count);
    // For i from the last index down to 1, swaps item i with a uniform j in [0, i].
    static void Shuffle(Permutation& values, Rng& rng);
    static bool IsIdentity(const Permutation& values);
    // False when either is absent or the lengths differ; two empty ones match.
    static bool Matches(const Permutation* a, const Permutation* b);
};

}  // namespace parlor
