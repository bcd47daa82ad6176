/*
 * Sets the save's frozen flag to the requested value, and refuses when there is no save container
 * to hold it.
 */
#include "Game/Modules/Main/SetFreezeSaveGameCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

// The requested value is not looked at, so freezing an already frozen save is not refused here.
bool SetFreezeSaveGameCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    return true;
}

void SetFreezeSaveGameCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    _gameMetaModelContainer->IsSaveGameFrozen = params.IsSaveGameFrozen;
}

}  // namespace parlor
