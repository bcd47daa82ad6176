/*
 * Forwards the unloading of a preloaded state to the game-state service and completes when that
 * has ended.
 */
#include "Commands/UnloadPreloadedStateCommand.h"

#include <stdexcept>

#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

// Looked up just once: a service registered after construction is not seen by this command.
UnloadPreloadedStateCommand::UnloadPreloadedStateCommand(GameStateType stateType)
    : _stateType(stateType), _gameStateService(ServiceLocator::Global().TryGet<IGameStateService>()) {}

engine::Task<void> UnloadPreloadedStateCommand::ExecuteAsync() {
    if (!_gameStateService) throw std::logic_error("UnloadPreloadedStateCommand: no IGameStateService is registered");
    // Held in the coroutine frame; no member is read after the wait.
    IGameStateService* service = _gameStateService;
    co_await service->UnloadPreloadedState(_stateType);
}

}  // namespace parlor
