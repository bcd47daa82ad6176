#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Game/Minigames/TripleMatch/Authoring/TRMEnumNames.h"

namespace parlor::triplematch {

// An item kind's main colour, for the authoring tools' similarity choices.
enum class TRMColorMap : std::int32_t { Brown = 0, Yellow = 1, Blue = 2, Beige = 3, Green = 4, Pink = 5, White = 6, Red = 7, Orange = 8, Purple = 9, Grey = 10, Black = 11, Colorful = 12, DarkGrey = 13, Bordeaux = 14, Navy = 15, Bronze = 16, Silver = 17, Gold = 18, DarkGreen = 19, Rainbow = 20 };

inline constexpr std::array<std::string_view, 21> TRMColorMapNames{
    "Brown", "Yellow", "Blue", "Beige", "Green", "Pink", "White", "Red", "Orange", "Purple", "Grey", "Black", "Colorful", "DarkGrey", "Bordeaux", "Navy", "Bronze", "Silver", "Gold", "DarkGreen", "Rainbow", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMColorMapName(TRMColorMap value) { return EnumName(TRMColorMapNames, value); }
constexpr std::optional<TRMColorMap> TRMColorMapFromName(std::string_view text) { return EnumFromName<TRMColorMap>(TRMColorMapNames, text); }

}  // namespace parlor::triplematch
