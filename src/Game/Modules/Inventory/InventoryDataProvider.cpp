#include "Game/Modules/Inventory/InventoryDataProvider.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void InventoryDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

std::int32_t InventoryDataProvider::GetResourceAmount(const SerializableGuid& resource) const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->InventoryModel.GetAmount(resource) : 0;
}

}  // namespace parlor
