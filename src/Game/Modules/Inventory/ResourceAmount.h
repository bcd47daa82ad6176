#pragma once

#include <cstdint>
#include <limits>

namespace parlor {

// Resource amounts are 32-bit; arithmetic on them saturates at the ends of the range instead of
// wrapping, so a huge grant can never turn into a debt.
struct ResourceAmount {
    static constexpr std::int32_t Saturate(std::int64_t value) {
        constexpr std::int64_t lowest = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t highest = std::numeric_limits<std::int32_t>::max();
        return static_cast<std::int32_t>(value < lowest ? lowest : (value > highest ? highest : value));
    }
    static constexpr std::int32_t Add(std::int32_t a, std::int32_t b) {
        return Saturate(static_cast<std::int64_t>(a) + b);
    }
    static constexpr std::int32_t Subtract(std::int32_t a, std::int32_t b) {
        return Saturate(static_cast<std::int64_t>(a) - b);
    }
    static constexpr std::int32_t Multiply(std::int32_t a, std::int32_t factor) {
        return Saturate(static_cast<std::int64_t>(a) * factor);
    }
    static constexpr std::int32_t Negate(std::int32_t a) { return Saturate(-static_cast<std::int64_t>(a)); }
};

}  // namespace parlor
