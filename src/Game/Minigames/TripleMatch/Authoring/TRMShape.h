#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Game/Minigames/TripleMatch/Authoring/TRMEnumNames.h"

namespace parlor::triplematch {

// An item kind's shape class.
enum class TRMShape : std::int32_t { Round = 0, Elongated = 1, Flat = 2, Irregular = 3, Cubic = 4, Cylindrical = 5, Rectangular = 6 };

inline constexpr std::array<std::string_view, 7> TRMShapeNames{
    "Round", "Elongated", "Flat", "Irregular", "Cubic", "Cylindrical", "Rectangular", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMShapeName(TRMShape value) { return EnumName(TRMShapeNames, value); }
constexpr std::optional<TRMShape> TRMShapeFromName(std::string_view text) { return EnumFromName<TRMShape>(TRMShapeNames, text); }

}  // namespace parlor::triplematch
