#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace parlor {

// The top-level states of the game. The order matters: every value above Main is a mini-game.
enum class GameStateType : std::int32_t {
    Boot = 0,
    Loading = 1,  // no state object is registered for it
    Main = 2,
    Game_TableSort = 3,
    Game_ColumnSort = 4,
    Game_ColumnSortExt = 5,
    Game_ClosetSort = 6,
    Game_TileSort = 7,
    Game_LiquidSort = 8,
    Game_ArrowsAway = 9,
    Game_CaptureCat = 10,
    Game_TripleMatch = 11,
};

inline constexpr int GameStateTypeCount = 12;

// "Game_LiquidSort"; the empty string for a value outside the enumeration.
std::string_view EnumName(GameStateType type);
std::optional<GameStateType> GameStateTypeFromName(std::string_view name);

}  // namespace parlor
