/*
 * Asks the game-state service for one fixed target state, a frame after being executed.
 */
#include "Commands/ChangeGameStateCommand.h"

#include <stdexcept>

#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "engine/async/Awaitables.h"

namespace parlor {

// TryGet lets the command be built without the service; CanExecute then answers false and
// ExecuteAsync fails.
ChangeGameStateCommand::ChangeGameStateCommand(GameStateType newState)
    : _newState(newState), _gameStateService(ServiceLocator::Global().TryGet<IGameStateService>()) {}

bool ChangeGameStateCommand::CanExecute() { return _gameStateService && _gameStateService->CanTransitionTo(_newState); }

engine::Task<void> ChangeGameStateCommand::ExecuteAsync() {
    // Thrown inside a coroutine, so it faults the returned task instead of reaching the caller
    // directly.
    if (!_gameStateService) throw std::logic_error("ChangeGameStateCommand: no IGameStateService is registered");
    // The command may be gone after the wait: nothing after it reads a member.
    IGameStateService* service = _gameStateService;
    const GameStateType state = _newState;
    co_await engine::NextFrame();
    co_await service->ChangeState(state);
}

}  // namespace parlor
