#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace parlor::triplematch {

// An item kind's main colour, for the authoring tools' similarity choices.
enum class TRMColorMap : std::int32_t { Brown = 0, Yellow = 1, Blue = 2, Beige = 3, Green = 4, Pink = 5, White = 6, Red = 7, Orange = 8, Purple = 9, Grey = 10, Black = 11, Colorful = 12, DarkGrey = 13, Bordeaux = 14, Navy = 15, Bronze = 16, Silver = 17, Gold = 18, DarkGreen = 19, Rainbow = 20 };

inline constexpr std::array<std::string_view, 21> TRMColorMapNames{
    "Brown", "Yellow", "Blue", "Beige", "Green", "Pink", "White", "Red", "Orange", "Purple", "Grey", "Black", "Colorful", "DarkGrey", "Bordeaux", "Navy", "Bronze", "Silver", "Gold", "DarkGreen", "Rainbow", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMColorMapName(TRMColorMap value) {
    const auto i = static_cast<std::int32_t>(value);
    return i >= 0 && i < static_cast<std::int32_t>(TRMColorMapNames.size()) ? TRMColorMapNames[static_cast<std::size_t>(i)] : std::string_view{};
}
constexpr std::optional<TRMColorMap> TRMColorMapFromName(std::string_view text) {
    for (std::size_t i = 0; i < TRMColorMapNames.size(); ++i)
        if (TRMColorMapNames[i] == text) return static_cast<TRMColorMap>(i);
    return std::nullopt;
}

}  // namespace parlor::triplematch
