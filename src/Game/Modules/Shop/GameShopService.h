#pragma once

#include "Framework/Vantor/Services/VTService.h"
#include "Game/Modules/Shop/ShopPurchaseResult.h"
#include "engine/async/Task.h"
#include "engine/core/Signal.h"

namespace parlor {

class CommandService;
class IStoreService;
class ShopProductConfig;

// The shop between the store and the meta-game: offers a product only when the store sells it
// and the save would take its purchase, buys it through the store and applies a completed
// purchase before the store is told it was delivered. One purchase at a time.
class GameShopService final : public VTService<> {
public:
    static constexpr const char* NotOfferedError = "This product cannot be bought right now.";
    static constexpr const char* CancelledError = "The purchase was cancelled.";

    GameShopService() { _receivesUpdates = false; }

    void Init(ContextBase& context) override;
    void Activate() override {}

    // The store can sell, no purchase is under way, the store sells the product and the
    // meta-game would apply its purchase now.
    bool CanPresentOffer(const ShopProductConfig& product) const;
    // True once the purchase was applied; false when it could not be offered, the player
    // cancelled or the store failed. The product must outlive the purchase (configs do).
    engine::Task<bool> PurchaseProduct(const ShopProductConfig& product);
    // The same purchase, telling how it ended and why it failed.
    engine::Task<ShopPurchaseResult> Purchase(const ShopProductConfig& product);
    bool IsPurchasing() const { return _isPurchasing; }

    // An offer's availability may have changed (a purchase started or ended).
    engine::Signal<>& ShopStateChanged() { return _shopStateChanged; }
    // A purchase was applied.
    engine::Signal<const ShopProductConfig&>& ProductPurchased() { return _productPurchased; }
    // After ProductPurchased: the bought rewards may be animated.
    engine::Signal<const ShopProductConfig&>& RewardAnimationReady() { return _rewardAnimationReady; }

private:
    bool CanApply(const ShopProductConfig& product) const;

    CommandService* _commandService = nullptr;
    IStoreService* _storeService = nullptr;
    bool _isPurchasing = false;
    engine::Signal<> _shopStateChanged;
    engine::Signal<const ShopProductConfig&> _productPurchased;
    engine::Signal<const ShopProductConfig&> _rewardAnimationReady;
};

}  // namespace parlor
