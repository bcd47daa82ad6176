/*
 * Converts between enumeration values and names by using the value as an index into a name array,
 * so each array must list its names in value order.
 */
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlor::triplematch {

// Name lookups for the authoring enumerations, whose members run 0, 1, 2 … in name order.
template <typename Enum, std::size_t N>
constexpr std::string_view EnumName(const std::array<std::string_view, N>& names, Enum value) {
    // Signed, so that a negative enumerator fails the range test instead of wrapping to a huge
    // index.
    const auto i = static_cast<std::int64_t>(value);
    return i >= 0 && i < static_cast<std::int64_t>(N) ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

template <typename Enum, std::size_t N>
constexpr std::optional<Enum> EnumFromName(const std::array<std::string_view, N>& names, std::string_view text) {
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == text) return static_cast<Enum>(i);
    return std::nullopt;
}

}  // namespace parlor::triplematch
