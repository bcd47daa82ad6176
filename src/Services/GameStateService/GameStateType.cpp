/*
 * Converts game states to their names and back through one table indexed by the state's number. A
 * value outside the table gives an empty name, and an unknown name gives no state.
 */
#include "Services/GameStateService/GameStateType.h"

#include <array>

namespace parlor {
namespace {

// The order has to follow the enumeration's values, since both conversions use the position as the
// state's number.
constexpr std::array<std::string_view, GameStateTypeCount> GameStateTypeNames = {
    "Boot",           "Loading",           "Main",           "Game_TableSort",
    "Game_ColumnSort", "Game_ColumnSortExt", "Game_ClosetSort", "Game_TileSort",
    "Game_LiquidSort", "Game_ArrowsAway",    "Game_CaptureCat", "Game_TripleMatch",
};

}  // namespace

std::string_view EnumName(GameStateType type) {
    auto index = static_cast<std::int32_t>(type);
    return index >= 0 && index < GameStateTypeCount ? GameStateTypeNames[static_cast<std::size_t>(index)] : std::string_view{};
}

std::optional<GameStateType> GameStateTypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < GameStateTypeNames.size(); ++i)
        if (GameStateTypeNames[i] == name) return static_cast<GameStateType>(i);
    return std::nullopt;
}

}  // namespace parlor
