/*
 * Draws colour orders by reshuffling until the result differs from both the identity and the order
 * passed as previous. Orders come back by value and the generator belongs to the caller, so no
 * state is kept between calls.
 */
#include "Game/Modules/SeedColorVariant/SeedColorVariantPermutation.h"

#include <utility>

namespace parlor {

std::optional<SeedColorVariantPermutation::Permutation> SeedColorVariantPermutation::Generate(std::int32_t count,
                                                                                             const Permutation* previous,
                                                                                             Rng& rng) {
    if (count < 2) return std::nullopt;
    if (previous && previous->size() != static_cast<std::size_t>(count)) previous = nullptr;
    // Only one non-identity order of two exists, so the redraw loop below would never end when
    // that one was the previous. After {1, 0} the identity {0, 1} is therefore returned.
    if (count == 2) {
        const Permutation swapped{1, 0};
        if (previous && *previous == swapped) return Permutation{0, 1};
        return swapped;
    }
    Permutation values = CreateIdentity(count);
    // At least two of the count! orders qualify, so this ends.
    do {
        Shuffle(values, rng);
    } while (IsIdentity(values) || (previous && *previous == values));
    return values;
}

SeedColorVariantPermutation::Permutation SeedColorVariantPermutation::CreateIdentity(std::int32_t count) {
    Permutation values(static_cast<std::size_t>(count < 0 ? 0 : count));
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::int32_t>(i);
    return values;
}

void SeedColorVariantPermutation::Shuffle(Permutation& values, Rng& rng) {
    // The test reads i before the decrement: four values visit 3, 2, 1, and zero or one value
    // skips the body.
    for (std::size_t i = values.size(); i-- > 1;) {
        std::uniform_int_distribution<std::size_t> pick(0, i);
        std::swap(values[i], values[pick(rng)]);
    }
}

bool SeedColorVariantPermutation::IsIdentity(const Permutation& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        if (values[i] != static_cast<std::int32_t>(i)) return false;
    return true;
}

bool SeedColorVariantPermutation::Matches(const Permutation* a, const Permutation* b) {
    return a && b && *a == *b;
}

}  // namespace parlor
