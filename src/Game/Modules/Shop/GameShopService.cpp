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
    return !_isPurchasing && _storeService->IsInitialized() && _storeService->IsProductAvailable(product.SkuId) && CanApply(product);
}

engine::Task<bool> GameShopService::PurchaseProduct(const ShopProductConfig& product) {
    if (!CanPresentOffer(product)) co_return false;
    _isPurchasing = true;
    _shopStateChanged.Emit();
    struct Purchasing {
        GameShopService& shop;
        ~Purchasing() {
            shop._isPurchasing = false;
            shop._shopStateChanged.Emit();
        }
    } purchasing{*this};

    const StorePurchaseResult result = co_await _storeService->PurchaseAsync(product.SkuId);
    if (result.Outcome == StorePurchaseOutcome::Cancelled) co_return false;
    if (result.Outcome == StorePurchaseOutcome::Failed) {
        PARLOR_ELOG_WARNING("[GameShopService] Purchase of " + product.SkuId + " failed: " + result.Error);
        co_return false;
    }
    // The store took the money. A purchase the save cannot take now stays unfinished, so a real
    // store hands it over again instead of it being lost.
    auto& apply = ApplyShopPurchaseCommandExtensions::GetApplyShopPurchaseCommand(*_commandService, &product);
    std::shared_ptr<const ApplyShopPurchaseCommand::Status> status;
    if (!apply.CanExecute(status, true)) {
        ELog::LogError("[GameShopService] Purchase of " + product.SkuId + " could not be applied: " + status->ReasonMessage);
        co_return false;
    }
    apply.Execute();
    _storeService->FinishTransaction(result.TransactionId);
    _productPurchased.Emit(product);
    _rewardAnimationReady.Emit(product);
    co_return true;
}

}  // namespace parlor
