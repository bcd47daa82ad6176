#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Vantor/DataProviders/VTDataProvider.h"

namespace parlor {

class GameMetaModelContainer;
class ShopProductConfig;

// Reads the shop's purchase history.
class GameShopDataProvider : public VTDataProvider {
public:
    void UpdateContainers() override;

    // The recorded purchases of the product's id, whatever catalogue they were made from; 0
    // without a save.
    std::int32_t GetPurchaseCount(const ShopProductConfig& product) const;

private:
    std::shared_ptr<GameMetaModelContainer> _gameMetaModelContainer;
};

}  // namespace parlor
