#pragma once

#include <cstdint>

namespace parlor {

class LayerExtensions {
public:
    // Whether the layer mask holds the layer; the layer number counts modulo 32.
    static constexpr bool Contains(std::int32_t mask, int layer) {
        auto bits = static_cast<std::uint32_t>(mask);
        return bits == (bits | (1u << (static_cast<unsigned>(layer) & 31u)));
    }
};

}  // namespace parlor
