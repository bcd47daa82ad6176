#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlor::triplematch {

// An item kind's shape class.
enum class TRMShape : std::int32_t { Round = 0, Elongated = 1, Flat = 2, Irregular = 3, Cubic = 4, Cylindrical = 5, Rectangular = 6 };

inline constexpr std::array<std::string_view, 7> TRMShapeNames{
    "Round", "Elongated", "Flat", "Irregular", "Cubic", "Cylindrical", "Rectangular", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMShapeName(TRMShape value) {
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && i < static_cast<std::int32_t>(TRMShapeNames.size()) ? TRMShapeNames[static_cast<std::size_t>(i)] : std::string_view{};
}
constexpr std::optional<TRMShape> TRMShapeFromName(std::string_view text) {
    for (std::size_t i = 0; i < TRMShapeNames.size(); ++i)
        if (TRMShapeNames[i] == text) return static_cast<TRMShape>(i);
    return std::nullopt;
}

}  // namespace parlor::triplematch
