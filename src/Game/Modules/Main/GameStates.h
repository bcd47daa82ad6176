#pragma once

#include "Services/GameStateService/GameStateService.h"

namespace parlor {

class ContextBase;

// The game's top-level states, one per GameStateType but Loading: the start-up sequence, the main
// menu and one state per mini-game. `context` is the boot scene's.
struct GameStates {
    static GameStateService::States Create(ContextBase& context);
};

}  // namespace parlor
