#include "Game/Modules/PersonalEvents/GeneralPersonalEventDataProvider.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void GeneralPersonalEventDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

std::int32_t GeneralPersonalEventDataProvider::UtcOffsetSeconds() const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->PersonalEventsModel.UtcOffsetSeconds : 0;
}

}  // namespace parlor
