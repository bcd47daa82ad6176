#include "Commands/CommandBase.h"

#include "Contexts/ContextBase.h"
#include "Services/GameStateService/IGameStateService.h"
#include "Services/LocatorService/ServiceLocator.h"
#include "Services/UiManagerService/IUiManagerService.h"

namespace parlor {

CommandBase::CommandBase(ContextBase* context)
    : _uiManagerService(&ServiceLocator::Global().Get<IUiManagerService>()),
      _gameStateService(&ServiceLocator::Global().Get<IGameStateService>()),
      _context(context) {}

void CommandBase::EnsureServicesResolved() {
    if (_servicesResolved) return;
    ResolveServices();
    _servicesResolved = true;
}

bool CommandBase::CanExecute() {
    EnsureServicesResolved();
    return CanExecuteCommand();
}

// A coroutine, so that a service missing at this point faults the task rather than the caller.
engine::Task<void> CommandBase::ExecuteAsync() {
    EnsureServicesResolved();
    co_await ExecuteCommandAsync();
}

}  // namespace parlor
