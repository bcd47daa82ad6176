/*
 * Starts the mini-game's level first and changes the game state second, so a change that ends in
 * anything but Done is answered by ending the level. CanExecute covers both steps, and
 * ExecuteAsync does not call it.
 */
#include "Commands/PlayMinigameCommand.h"

#include "Extensions/MiniGameTypeExtensions.h"
#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Modules/LevelProgression/EndMinigameCommand.h"
#include "Game/Modules/LevelProgression/StartMinigameCommand.h"
#include "Services/CommandService/CommandService.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

PlayMinigameCommand::PlayMinigameCommand(CommandService& commands, IGameStateService& gameStates, MiniGameType game)
    : _commands(&commands), _gameStates(&gameStates), _game(game) {}

bool PlayMinigameCommand::CanExecute() {
    // Tested before the start command is looked up: a running transition or a forbidden target
    // state answers false at once.
    if (_gameStates->IsTransitioning() || !_gameStates->CanTransitionTo(MiniGameTypeExtensions::ToGameStateType(_game))) return false;
    return StartMinigameCommandExtensions::GetStartMinigameCommand(*_commands, _game).CanExecute();
}

engine::Task<void> PlayMinigameCommand::ExecuteAsync() {
    StartMinigameCommandExtensions::ExecuteStartMinigameCommand(*_commands, _game);
    CommandService* commands = _commands;
    const StateChangeResult changed = co_await _gameStates->ChangeState(MiniGameTypeExtensions::ToGameStateType(_game));
    if (changed == StateChangeResult::Done) co_return;
    ELog::LogError("[PlayMinigameCommand] " + std::string(MiniGameTypeName(_game)) + " did not open: the level is ended");
    auto& end = EndMinigameCommandExtensions::GetEndMinigameCommand(*commands);
    // The end command is asked first and does not run when it refuses.
    if (end.CanExecute()) end.Execute();
}

}  // namespace parlor
