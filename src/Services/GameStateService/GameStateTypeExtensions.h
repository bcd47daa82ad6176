#pragma once

#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class GameStateTypeExtensions {
public:
    // True for the nine Game_ values, above Main.
    static constexpr bool IsMiniGameState(GameStateType type) { return type > GameStateType::Main; }
};

}  // namespace parlor
