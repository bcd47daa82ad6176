#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

class GameMetaModelContainer;
class InventoryModel;
class LivesDataProvider;
class ResourceConfig;

// Reads what the player owns. Lives are not stored: the MinigameLife resource reports the
// regenerating count of the lives provider.
class InventoryDataProvider : public VTDataProvider {
public:
    static constexpr const char* InvalidResourceTitle = "InvalidResourceConfig";
    // The name told for a resource whose config is not loaded.
    static constexpr const char* UnknownResourceName = "an unknown resource";

    void ResolveServices(ContextBase& context) override;
    void UpdateContainers() override;

    // The held amount naming that resource; Empty for no config, 0 without a save.
    ResourceData GetResource(const ResourceConfig* config) const;
    ResourceData GetResource(const SerializableGuid& resource) const;
    std::int32_t GetResourceAmount(const ResourceConfig* config) const { return GetResource(config).Amount; }
    std::int32_t GetResourceAmount(const SerializableGuid& resource) const { return GetResource(resource).Amount; }
    bool HasResource(const ResourceConfig* config) const { return GetResourceAmount(config) > 0; }
    bool HasResource(const SerializableGuid& resource) const { return GetResourceAmount(resource) > 0; }
    // The resource's name for the player (ResourceConfig::DisplayName), never its GUID.
    std::string GetResourceName(const SerializableGuid& resource) const;
    // Everything owned, zero amounts included, in stored order, then lives when there are any.
    // A saved resource whose config is not loaded is reported and left out (the save keeps it).
    ResourceCollection GetAllResources() const;
    // The saved record; null without a save.
    const InventoryModel* Model() const;

private:
    LivesDataProvider* _livesDataProvider = nullptr;
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
