#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Game/Minigames/TripleMatch/Authoring/TRMEnumNames.h"

namespace parlor::triplematch {

// An item kind's size class.
enum class TRMSize : std::int32_t { XS = 0, S = 1, M = 2, L = 3, XL = 4 };

inline constexpr std::array<std::string_view, 5> TRMSizeNames{
    "XS", "S", "M", "L", "XL", };

// The member's name; empty for a value that names none.
constexpr std::string_view TRMSizeName(TRMSize value) { return EnumName(TRMSizeNames, value); }
constexpr std::optional<TRMSize> TRMSizeFromName(std::string_view text) { return EnumFromName<TRMSize>(TRMSizeNames, text); }

}  // namespace parlor::triplematch
