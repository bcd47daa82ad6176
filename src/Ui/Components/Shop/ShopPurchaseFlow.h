#pragma once

#include "engine/async/Task.h"

namespace parlor {

class GameShopService;
class ShopProductConfig;

// A purchase the player sees through: the result popup opens on processing while the store
// works, then shows how the purchase ended.
class ShopPurchaseFlow {
public:
    // The purchase starts at once, so the shop refuses a second one while the popup opens. The
    // shop is a service and the product a config: both outlive the flow. Completes when the
    // purchase has ended and the popup shows it; a popup that fails to open leaves the purchase
    // as it went, logged.
    static engine::Task<void> PurchaseAsync(GameShopService& shop, const ShopProductConfig& product);
};

}  // namespace parlor
