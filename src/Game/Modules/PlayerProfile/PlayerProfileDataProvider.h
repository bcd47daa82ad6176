#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class GameMetaModelContainer;
class InventoryDataProvider;
class ResourceConfig;

// Reads the player profile: name, avatar and the avatar catalogue.
class PlayerProfileDataProvider : public VTDataProvider {
public:
    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override;

    // The profile holds a name.
    bool IsProfileInitialized() const;
    // Empty without a save or before initialisation.
    std::string GetDisplayName() const;
    bool IsCustomName() const;
    // The selected avatar while its config is loaded, else the default avatar, else null.
    ResourceConfig* GetSelectedAvatar() const;
    // The catalogue's loaded avatars in picker order.
    std::vector<ResourceConfig*> GetAvatarCatalog() const;
    // False for null.
    bool IsAvatarOwned(const ResourceConfig* avatar) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
    InventoryDataProvider* _inventoryDataProvider = nullptr;
};

}  // namespace parlor
