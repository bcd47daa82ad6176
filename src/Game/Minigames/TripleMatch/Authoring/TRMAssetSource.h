#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "Game/Minigames/TripleMatch/Authoring/TRMEnumNames.h"

namespace parlor::triplematch {

// Where an item kind's art comes from: a bought-in art library, or drawn for the tile games.
enum class TRMAssetSource : std::int32_t { OutsideLibrary = 0, TileAssets = 1 };

inline constexpr std::array<std::string_view, 2> TRMAssetSourceNames{"OutsideLibrary", "TileAssets"};

// The member's name; empty for a value that names none.
constexpr std::string_view TRMAssetSourceName(TRMAssetSource value) { return EnumName(TRMAssetSourceNames, value); }
constexpr std::optional<TRMAssetSource> TRMAssetSourceFromName(std::string_view text) {
    return EnumFromName<TRMAssetSource>(TRMAssetSourceNames, text);
}

}  // namespace parlor::triplematch
