#pragma once

#include "Commands/ICommand.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class IGameStateService;

// Changes the game state. The game-state service is looked up in the global locator when the
// command is made.
class ChangeGameStateCommand final : public ICommand {
public:
    explicit ChangeGameStateCommand(GameStateType newState);

    // The game-state service was found and would accept a change to the state now.
    bool CanExecute() override;
    // Does not consult CanExecute: a refused change is only logged by the service. Waits a frame
    // first, since leaving a game state disposes the scene whose button or flow may be running
    // this on the stack below.
    engine::Task<void> ExecuteAsync() override;

private:
    GameStateType _newState;
    IGameStateService* _gameStateService = nullptr;
};

}  // namespace parlor
