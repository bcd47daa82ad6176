/*
 * Answers what the player holds from two sources: the saved inventory model for stored resources
 * and the lives provider for MinigameLife. UpdateContainers fetches the container that Model
 * reads, so stored amounts read as 0 until it has run. The config overload of GetResource hands
 * over to the GUID one, which picks the source.
 */
#include "Game/Modules/Inventory/InventoryDataProvider.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void InventoryDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    _livesDataProvider = &context.GetService<LivesDataProvider>();
}

void InventoryDataProvider::UpdateContainers() {
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

const InventoryModel* InventoryDataProvider::Model() const {
    return _gameMetaModelContainer ? &_gameMetaModelContainer->InventoryModel : nullptr;
}

ResourceData InventoryDataProvider::GetResource(const SerializableGuid& resource) const {
    // Returns before either source is asked, so an unset id and a null config give the same Empty
    // value.
    if (resource.IsEmpty()) return ResourceData::Empty;
    // Has to come before the model lookup: a MinigameLife entry in the save is ignored here, just
    // as GetAllResources skips it.
    if (resource == ResourceConfigConstants::MinigameLife)
        return ResourceData(resource, _livesDataProvider ? _livesDataProvider->GetCurrentLives() : 0);
    return ResourceData(resource, Model() ? Model()->GetAmount(resource) : 0);
}

std::string InventoryDataProvider::GetResourceName(const SerializableGuid& resource) const {
    ResourceConfig* config = nullptr;
    // The order of the tests matters: config is read below only after TryGetConfig has succeeded.
    if (resource.IsEmpty() || !_configService || !_configService->TryGetConfig(resource.Value(), config)) return UnknownResourceName;
    return config->DisplayName().empty() ? std::string(UnknownResourceName) : config->DisplayName();
}

ResourceData InventoryDataProvider::GetResource(const ResourceConfig* config) const {
    return config ? GetResource(SerializableGuid(config->Id())) : ResourceData::Empty;
}

ResourceCollection InventoryDataProvider::GetAllResources() const {
    ResourceCollection all;
    if (const InventoryModel* model = Model()) {
        for (const auto& [id, amount] : model->Resources) {
            if (id == ResourceConfigConstants::MinigameLife) continue;  // lives come from their own model
            if (id.IsEmpty() || !_configService->HasConfig(id)) {
                _crashlyticsService->LogError(InvalidResourceTitle, "SaveGame contained invalid config: " + id.ToString());
                continue;
            }
            // The map holds each id once, so Add appends here and never sums.
            all.Add(ResourceData(id, amount));
        }
    }
    const std::int32_t lives = _livesDataProvider ? _livesDataProvider->GetCurrentLives() : 0;
    // With coins 50 and hints 0 stored and 3 lives left, the list has three entries; with no lives
    // it has two.
    if (lives != 0) all.Add(ResourceData(ResourceConfigConstants::MinigameLife, lives));
    return all;
}

}  // namespace parlor
