#include "Commands/PreloadGameStateCommand.h"

#include <stdexcept>

#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"

namespace parlor {

PreloadGameStateCommand::PreloadGameStateCommand(GameStateType newState)
    : _newState(newState), _gameStateService(ServiceLocator::Global().TryGet<IGameStateService>()) {}

bool PreloadGameStateCommand::CanExecute() {
    return _gameStateService && _gameStateService->CanTransitionTo(_newState);
}

engine::Task<void> PreloadGameStateCommand::ExecuteAsync() {
    if (!_gameStateService) throw std::logic_error("PreloadGameStateCommand: no IGameStateService is registered");
    // The command may be gone by the time the preload ends: nothing after the wait reads it.
    IGameStateService* service = _gameStateService;
    co_await service->PreloadState(_newState);
}

}  // namespace parlor
