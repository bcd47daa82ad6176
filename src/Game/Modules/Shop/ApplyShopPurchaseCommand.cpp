/*
 * Checks a shop purchase against the save, then grants its rewards and appends a purchase entry.
 * The check and the execution build the reward command through the same helper, so what was
 * checked is what gets granted. The appended entry is what later checks count against the purchase
 * limit.
 */
#include "Game/Modules/Shop/ApplyShopPurchaseCommand.h"

#include <string>

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/AddResourcesCommand.h"
#include "Game/Modules/Shop/GameShopDataProvider.h"
#include "Game/Modules/Shop/ShopProductConfig.h"
#include "Services/CommandService/CommandService.h"

namespace parlor {

void ApplyShopPurchaseCommand::Init(ContextBase& context) {
    _gameShopDataProvider = &context.GetService<GameShopDataProvider>();
    GameMetaCommand::Init(context);
}

AddResourcesCommand& ApplyShopPurchaseCommand::Grant(const ShopProductConfig& product) const {
    return AddResourcesCommandExtensions::GetAddResourcesCommand(*_commandService, product.Rewards,
                                                                 ResourceChanged::Source::IapPurchase, std::optional<std::string>());
}

bool ApplyShopPurchaseCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!params.ShopProductConfig) {
        status.ReasonMessage = NoProductMessage;
        return false;
    }
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    const ShopProductConfig& product = *params.ShopProductConfig;
    // With a limit of 1, one recorded entry already refuses the next purchase. A limit of 0 or
    // less skips the count.
    if (product.PurchaseLimit >= 1 && _gameShopDataProvider->GetPurchaseCount(product) >= product.PurchaseLimit) {
        status.ReasonMessage = "Reached purchase limit of " + std::to_string(product.PurchaseLimit);
        return false;
    }
    // A product whose rewards cannot be granted must not be sold: the player would pay for nothing.
    std::shared_ptr<const AddResourcesCommand::Status> grant;
    if (!Grant(product).CanExecute(grant, true)) {
        // The inner command's reason is passed on, so the caller learns why the rewards were
        // refused.
        status.ReasonMessage = grant->ReasonMessage;
        return false;
    }
    return true;
}

void ApplyShopPurchaseCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    // Neither the product nor the container is tested again here; both rely on CanExecuteInternal
    // having passed.
    const ShopProductConfig& product = *params.ShopProductConfig;
    Grant(product).Execute();
    GameShopPurchaseEntry entry;
    entry.ProductId = SerializableGuid(product.Id());
    // The time comes from the status of this execution, and PurchaseAmount keeps its default of 1.
    entry.PurchaseTimeUtc = VTTimestamp(status.ExecutionTime);
    _gameMetaModelContainer->ShopModel.PurchasedProducts.push_back(std::move(entry));
}

}  // namespace parlor
