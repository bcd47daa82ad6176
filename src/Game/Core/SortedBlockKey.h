#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace parlor {

// A solver's board key made of equal-sized blocks, one per part of the board (a rod, a bottle),
// written in ascending byte order: boards whose parts differ only in order get one key.
// `order` is scratch space kept by the caller.
inline void WriteSortedBlocks(const std::uint8_t* blocks, std::size_t count, std::size_t blockSize, std::vector<std::size_t>& order,
                              std::uint8_t* key) {
    order.resize(count);
    for (std::size_t r = 0; r < count; ++r) order[r] = r;
    // Few blocks: insertion sort beats the library's set-up.
    for (std::size_t i = 1; i < count; ++i) {
        const std::size_t moving = order[i];
        std::size_t j = i;
        while (j > 0 && std::memcmp(&blocks[order[j - 1] * blockSize], &blocks[moving * blockSize], blockSize) > 0) {
            order[j] = order[j - 1];
            --j;
        }
        order[j] = moving;
    }
    for (std::size_t r = 0; r < count; ++r) std::memcpy(key + r * blockSize, &blocks[order[r] * blockSize], blockSize);
}

}  // namespace parlor
