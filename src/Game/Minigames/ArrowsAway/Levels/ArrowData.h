#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace parlor::arrowsaway {

// One arrow of a level file: its cells as flat indices (x + y * width), head first.
struct ArrowData {
    std::vector<std::int32_t> Indices;

    ArrowData() = default;
    explicit ArrowData(std::vector<std::int32_t> indices) : Indices(std::move(indices)) {}

    bool operator==(const ArrowData&) const = default;

    template <class V>
    void Fields(V& v) {
        v("indices", Indices);
    }
};

}  // namespace parlor::arrowsaway
