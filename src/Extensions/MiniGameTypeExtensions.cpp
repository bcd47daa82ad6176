/*
 * Maps each mini-game to the state of its scene and throws for values the table does not know. A
 * new mini-game needs a case here before its state can be asked for.
 */
#include "Extensions/MiniGameTypeExtensions.h"

#include <stdexcept>
#include <string>

namespace parlor {

GameStateType MiniGameTypeExtensions::ToGameStateType(MiniGameType type) {
    // Without a default label, compilers that check enum switches can warn about a missing case.
    switch (type) {
        case MiniGameType::TableSort: return GameStateType::Game_TableSort;
        case MiniGameType::ColumnSort: return GameStateType::Game_ColumnSort;
        case MiniGameType::ClosetSort: return GameStateType::Game_ClosetSort;
        case MiniGameType::TileSort: return GameStateType::Game_TileSort;
        case MiniGameType::ColumnSortExt: return GameStateType::Game_ColumnSortExt;
        case MiniGameType::LiquidSort: return GameStateType::Game_LiquidSort;
        case MiniGameType::ArrowsAway: return GameStateType::Game_ArrowsAway;
        case MiniGameType::CaptureCat: return GameStateType::Game_CaptureCat;
        case MiniGameType::TripleMatch: return GameStateType::Game_TripleMatch;
    }
    std::string_view name = MiniGameTypeName(type);
    // A value without a name is printed as its number, so an unnamed 99 reads "MiniGameType 99
    // cannot be converted to GameStateType".
    std::string printed = name.empty() ? std::to_string(static_cast<std::int32_t>(type)) : std::string(name);
    throw std::runtime_error("MiniGameType " + printed + " cannot be converted to GameStateType");
}

}  // namespace parlor
