#include "Game/Modules/Inventory/AddResourcesCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

bool AddResourcesCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    return true;
}

void AddResourcesCommand::ExecuteInternal(const Params& params, const Status&, Result&) {
    for (const ResourceData& item : params.Resources.Items) _gameMetaModelContainer->InventoryModel.AddResource(item);
}

}  // namespace parlor
