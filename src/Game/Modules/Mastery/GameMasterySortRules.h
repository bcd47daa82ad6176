#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace parlor {

struct GameMasterySortRules {
    // A new list, rank index descending, then level index descending; ties keep their order.
    // The two readers take an element's rank index and level index, so any element type serves.
    template <class T>
    static std::vector<T> SortHighestRankFirst(const std::vector<T>& entries,
                                               const std::function<std::int32_t(const T&)>& rankIndex,
                                               const std::function<std::int32_t(const T&)>& levelIndex) {
        std::vector<T> sorted = entries;
        std::stable_sort(sorted.begin(), sorted.end(), [&](const T& a, const T& b) {
            const std::int32_t rankA = rankIndex(a), rankB = rankIndex(b);
            if (rankA != rankB) return rankA > rankB;
            return levelIndex(a) > levelIndex(b);
        });
        return sorted;
    }
};

}  // namespace parlor
