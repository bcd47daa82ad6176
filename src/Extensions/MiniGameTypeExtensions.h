#pragma once

#include "Game/Core/MiniGameType.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class MiniGameTypeExtensions {
public:
    // The game state of the mini-game's scene. The two enumerations list the games in different
    // orders, so this is a table, not an offset. std::runtime_error for a value outside it.
    static GameStateType ToGameStateType(MiniGameType type);
};

}  // namespace parlor
