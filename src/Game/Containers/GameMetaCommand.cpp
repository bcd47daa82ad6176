/*
 * Looks the meta container up anew on each call and keeps nothing itself; a null service simply
 * gives null.
 */
#include "Game/Containers/GameMetaCommand.h"

#include "Game/Containers/GameMetaModelContainer.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

std::shared_ptr<GameMetaModelContainer> LoadGameMetaContainer(IModelContainerService* service) {
    return service ? service->GetContainer<GameMetaModelContainer>() : nullptr;
}

}  // namespace parlor
