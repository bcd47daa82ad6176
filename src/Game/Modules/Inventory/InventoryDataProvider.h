#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"
#include "Utilities/SerializableGuid.h"

namespace parlor {

class GameMetaModelContainer;

// Reads the player's inventory.
class InventoryDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // 0 without a save or for a resource never held.
    std::int32_t GetResourceAmount(const SerializableGuid& resource) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
