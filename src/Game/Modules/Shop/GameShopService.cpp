/*
 * Runs a purchase as a coroutine: check the offer, wait for the store, apply the purchase to the
 * save, then finish the store transaction. A busy flag spans the whole run and blocks further
 * offers, and signals announce its changes and the applied purchase.
 */
#include "Game/Modules/Shop/GameShopService.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Modules/Shop/ApplyShopPurchaseCommand.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/CommandService/CommandService.h"
#include "Services/StoreService/IStoreService.h"
#include "Utilities/Logging/ELog.h"

namespace parlor {

void GameShopService::Init(ContextBase& context) {
    _commandService = &context.GetService<CommandService>();
    _storeService = &context.GetService<IStoreService>();
}

bool GameShopService::CanApply(const ShopProductConfig& product) const {
    std::shared_ptr<const ApplyShopPurchaseCommand::Status> status;
    return ApplyShopPurchaseCommandExtensions::GetApplyShopPurchaseCommand(*_commandService, &product).CanExecute(status, true);
}

bool GameShopService::CanPresentOffer(const ShopProductConfig& product) const {
    // Evaluated left to right, so the store is asked about the SKU only once it is initialized,
    // and the purchase command is checked last.
    return !_isPurchasing && _storeService->IsInitialized() && _storeService->IsProductAvailable(product.SkuId) && CanApply(product);
}

engine::Task<bool> GameShopService::PurchaseProduct(const ShopProductConfig& product) {
    // A deferred purchase gives false as well; a caller that must tell it from a failure needs
    // Purchase.
    const ShopPurchaseResult result = co_await Purchase(product);
    co_return result.Result == ShopPurchaseResult::Outcome::Purchased;
}

engine::Task<ShopPurchaseResult> GameShopService::Purchase(const ShopProductConfig& product) {
    using Outcome = ShopPurchaseResult::Outcome;
    if (!CanPresentOffer(product)) co_return ShopPurchaseResult{Outcome::Failed, NotOfferedError};
    // Set before the first suspension, so a second call made while the store is working fails with
    // NotOfferedError.
    _isPurchasing = true;
    _shopStateChanged.Emit();
    // The destructor clears the flag on every way out, exceptions included, and clears it before
    // emitting so listeners see the shop free again.
    struct Purchasing {
        GameShopService& shop;
        ~Purchasing() {
            shop._isPurchasing = false;
            shop._shopStateChanged.Emit();
        }
    } purchasing{*this};

    const StorePurchaseResult result = co_await _storeService->PurchaseAsync(product.SkuId);
    switch (result.Outcome) {
        case StorePurchaseOutcome::Cancelled: co_return ShopPurchaseResult{Outcome::Failed, CancelledError};
        case StorePurchaseOutcome::Failed:
            PARLOR_ELOG_WARNING("[GameShopService] Purchase of " + product.SkuId + " failed: " + result.Error);
            co_return ShopPurchaseResult{Outcome::Failed, result.Error};
        case StorePurchaseOutcome::Deferred: co_return ShopPurchaseResult{Outcome::Deferred, {}};
        case StorePurchaseOutcome::Purchased: break;
    }
    // The store took the money. A purchase the save cannot take now stays unfinished, so a real
    // store hands it over again instead of it being lost.
    auto& apply = ApplyShopPurchaseCommandExtensions::GetApplyShopPurchaseCommand(*_commandService, &product);
    std::shared_ptr<const ApplyShopPurchaseCommand::Status> status;
    // Checked again because the save may have changed while the store was working.
    if (!apply.CanExecute(status, true)) {
        ELog::LogError("[GameShopService] Purchase of " + product.SkuId + " could not be applied: " + status->ReasonMessage);
        co_return ShopPurchaseResult{Outcome::Deferred, {}};
    }
    // Applied before the transaction is finished: in the other order, an interruption between the
    // two would lose a paid purchase.
    apply.Execute();
    _storeService->FinishTransaction(result.TransactionId);
    // The guard is still alive here, so handlers of these two signals see IsPurchasing as true;
    // ShopStateChanged follows them.
    _productPurchased.Emit(product);
    _rewardAnimationReady.Emit(product);
    co_return ShopPurchaseResult{Outcome::Purchased, {}};
}

}  // namespace parlor
