/*
 * Reads the profile from the save container, avatar configs from the config service and ownership
 * from the inventory. Services have to be resolved and UpdateContainers run before the answers
 * mean anything; with no container, the name reads give empty or false.
 */
#include "Game/Modules/PlayerProfile/PlayerProfileDataProvider.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/PlayerProfile/PlayerProfileConfig.h"
#include "Services/ConfigService/ConfigService.h"
#include "Services/ModelContainerService/IModelContainerService.h"

namespace parlor {

void PlayerProfileDataProvider::ResolveServices(ContextBase& context) {
    VTDataProvider::ResolveServices(context);
    // Taken from a reference, so it is non-null from here on; IsAvatarOwned uses it without a
    // check.
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
}

void PlayerProfileDataProvider::UpdateContainers() {
    // The pointer is kept until the next call, so a container swapped in the service is not seen
    // before then.
    _gameMetaModelContainer = _modelContainerService->GetContainer<GameMetaModelContainer>();
}

bool PlayerProfileDataProvider::IsProfileInitialized() const {
    return _gameMetaModelContainer && !_gameMetaModelContainer->PlayerProfileModel.Name.empty();
}

std::string PlayerProfileDataProvider::GetDisplayName() const {
    return _gameMetaModelContainer ? _gameMetaModelContainer->PlayerProfileModel.Name : std::string();
}

bool PlayerProfileDataProvider::IsCustomName() const {
    return _gameMetaModelContainer && _gameMetaModelContainer->PlayerProfileModel.IsCustomName;
}

// Tries the selected id first and the configured default second. Without a save the first step is
// skipped, so the default can still be returned.
ResourceConfig* PlayerProfileDataProvider::GetSelectedAvatar() const {
    if (!_configService) return nullptr;
    ResourceConfig* avatar = nullptr;
    // An avatar that is no longer loaded falls back to the default one.
    if (_gameMetaModelContainer &&
        _configService->TryGetConfig(_gameMetaModelContainer->PlayerProfileModel.SelectedAvatarId.Value(), avatar))
        return avatar;
    const auto* config = _configService->GetConfigSingleton<PlayerProfileConfig>();
    if (config && _configService->TryGetConfig(config->DefaultAvatar.Id(), avatar)) return avatar;
    return nullptr;
}

std::vector<ResourceConfig*> PlayerProfileDataProvider::GetAvatarCatalog() const {
    std::vector<ResourceConfig*> catalog;
    const auto* config = _configService ? _configService->GetConfigSingleton<PlayerProfileConfig>() : nullptr;
    if (!config) return catalog;
    for (const ResourceConfigReference& reference : config->Avatars) {
        // Empty and unresolved entries are dropped, so positions can shift against the config: A,
        // empty, B gives A, B. Repeated entries stay.
        if (reference.Uuid().IsEmpty()) continue;
        if (ResourceConfig* avatar = reference.Get(_configService)) catalog.push_back(avatar);
    }
    return catalog;
}

bool PlayerProfileDataProvider::IsAvatarOwned(const ResourceConfig* avatar) const {
    // Owning an avatar means holding an amount above zero of its resource; a null avatar is
    // answered before the inventory is asked.
    return avatar && _inventoryDataProvider->GetResourceAmount(SerializableGuid(avatar->Id())) > 0;
}

}  // namespace parlor
