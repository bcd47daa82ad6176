#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "Utilities/SeededRandom.h"

namespace parlor::leveltools {

// Fisher-Yates over the seeded generator: the same seed gives the same order on any machine.
template <class T>
void Shuffle(std::vector<T>& items, SeededRandom& random) {
    for (std::size_t n = items.size(); n > 1;) {
        const auto k = static_cast<std::size_t>(random.Next(static_cast<std::int32_t>(n)));
        --n;
        std::swap(items[n], items[k]);
    }
}

}  // namespace parlor::leveltools
