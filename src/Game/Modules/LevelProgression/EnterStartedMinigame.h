#pragma once

#include <string>

#include "Game/Core/MiniGameType.h"
#include "engine/async/Task.h"

namespace parlor {

class CommandService;
class IGameStateService;

// Opens the game whose level was just started. A state change that fails (or throws) ends that
// level again, so that no level nobody plays holds the next start, and enters the main menu again
// where the failed change left another state current; `logTag` names the caller in the log. True
// when the game opened; a cancelled change is passed on.
engine::Task<bool> EnterStartedMinigame(IGameStateService& gameStates, CommandService& commands, MiniGameType game, std::string logTag);

}  // namespace parlor
