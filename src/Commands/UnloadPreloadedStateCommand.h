#pragma once

#include "Commands/ICommand.h"
#include "Services/GameStateService/GameStateType.h"

namespace parlor {

class IGameStateService;

// Unloads a scene that was loaded ahead of time and never entered. The game-state service is
// looked up in the global locator when the command is made.
class UnloadPreloadedStateCommand final : public ICommand {
public:
    explicit UnloadPreloadedStateCommand(GameStateType stateType);

    bool CanExecute() override { return _gameStateService != nullptr; }
    engine::Task<void> ExecuteAsync() override;

private:
    GameStateType _stateType;
    IGameStateService* _gameStateService = nullptr;
};

}  // namespace parlor
