#pragma once

#include <memory>

#include "Framework/Vantor/Commands/VTCommand.h"

namespace parlor {

class GameMetaModelContainer;
class IModelContainerService;

// The save's meta container, or null when there is no container service or no save yet.
std::shared_ptr<GameMetaModelContainer> LoadGameMetaContainer(IModelContainerService* service);

// Base of the commands that read and change the save's meta models: it keeps the meta container
// current, so a command only checks `_gameMetaModelContainer` for null.
template <class TParams, class TStatus = void, class TResult = void>
class GameMetaCommand : public VTCommand<TParams, TStatus, TResult> {
public:
    using VTCommand<TParams, TStatus, TResult>::VTCommand;
    void UpdateContainers() override { _gameMetaModelContainer = LoadGameMetaContainer(this->_containerService); }

protected:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

// Checks a child command afresh and executes it when it may run. Inside a chain the command
// generation has not moved yet, so a status cached before an earlier child changed the models
// would still be served; this one is not.
template <class TCommand>
bool ExecuteIfAllowedNow(TCommand& command) {
    std::shared_ptr<const typename TCommand::Status> status;
    if (!command.CanExecute(status, true)) return false;
    command.Execute();
    return true;
}

}  // namespace parlor
