#pragma once

#include "Commands/ICommand.h"
#include "Game/Core/MiniGameType.h"

namespace parlor {

class CommandService;
class IGameStateService;

// What a main-menu play button runs: the mini-game's level start (a life taken, the level
// chosen), then the game's state. Allowed when the start is and the current state may go there.
// A state change that fails ends the level again, so none is left playing behind the menu.
class PlayMinigameCommand final : public ICommand {
public:
    PlayMinigameCommand(CommandService& commands, IGameStateService& gameStates, MiniGameType game);

    bool CanExecute() override;
    engine::Task<void> ExecuteAsync() override;

private:
    CommandService* _commands;
    IGameStateService* _gameStates;
    MiniGameType _game;
};

}  // namespace parlor
