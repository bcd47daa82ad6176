#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlor::triplematch {

// An item kind's size class.
enum class TRMSize : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };

inline constexpr std::array<std::string_view, 5> TRMSizeNames{
    "XS", "S", "M", "L", "XL", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMSizeName(TRMSize value) {
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && i < static_cast<std::int32_t>(TRMSizeNames.size()) ? TRMSizeNames[static_cast<std::size_t>(i)] : std::string_view{};
}
constexpr std::optional<TRMSize> TRMSizeFromName(std::string_view text) {
    for (std::size_t i = 0; i < TRMSizeNames.size(); ++i)
        if (TRMSizeNames[i] == text) return static_cast<TRMSize>(i);
    return std::nullopt;
}

}  // namespace parlor::triplematch
