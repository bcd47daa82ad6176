/*
 * Switches to the state of a game whose level has been started, and takes that start back when the
 * switch does not succeed. An error and a result other than Done share one path: log, end the
 * level, go back to the menu if needed and return false.
 */
#include "Game/Modules/LevelProgression/EnterStartedMinigame.h"

#include <exception>

#include "Extensions/CommandExtensions.h"
#include "Extensions/MiniGameTypeExtensions.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Utilities/Logging/ELog.h"
#include "engine/async/CancellationToken.h"

namespace parlor {

// logTag is taken by value because the coroutine still reads it after a suspension. The two
// services are references and must outlive the task.
engine::Task<bool> EnterStartedMinigame(IGameStateService& gameStates, CommandService& commands, MiniGameType game, std::string logTag) {
    StateChangeResult changed = StateChangeResult::Done;
    try {
        engine::Task<StateChangeResult> change = gameStates.ChangeState(MiniGameTypeExtensions::ToGameStateType(game));
        changed = co_await change;
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        ELog::LogError(logTag + " " + error.what());
        changed = StateChangeResult::Failed;
    }
    if (changed == StateChangeResult::Done) co_return true;
    ELog::LogError(logTag + " " + std::string(MiniGameTypeName(game)) + " did not open: the level is ended");
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(commands);
    if (end.CanExecute()) end.Execute();
    // The menu's scene went with the exit the failed change made: the menu is entered again, so
    // that the player is not left with no screen at all.
    if (gameStates.CurrentState() != GameStateType::Main && !gameStates.IsTransitioning()) {
        engine::Task<StateChangeResult> back = gameStates.ChangeState(GameStateType::Main);
        co_await back;
    }
    co_return false;
}

}  // namespace parlor
