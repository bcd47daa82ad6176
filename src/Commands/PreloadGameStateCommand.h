#pragma once

#include "Commands/ICommand.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class IGameStateService;

// Loads a game state's scene ahead of time, hidden. The game-state service is looked up in the
// global locator when the command is made.
class PreloadGameStateCommand final : public ICommand {
public:
    explicit PreloadGameStateCommand(GameStateType newState);

    // The game-state service was found and would accept a change to the state now.
    bool CanExecute() override;
    // Does not consult CanExecute; a failing preload fails the task.
    engine::Task<void> ExecuteAsync() override;

private:
    GameStateType _newState;
    IGameStateService* _gameStateService = nullptr;
};

}  // namespace parlor
