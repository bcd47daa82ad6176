#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"

namespace parlor {

class AddResourcesCommand;
class GameShopDataProvider;
class ShopProductConfig;

struct ApplyShopPurchaseCommandParams {
    const parlor::ShopProductConfig* ShopProductConfig = nullptr;
    PARLOR_COMMAND_PARAMS(ApplyShopPurchaseCommandParams, ShopProductConfig)
};

// Applies a completed store purchase: grants the product's rewards and records the purchase.
// Refuses once the product's purchase limit is reached, and a product whose rewards cannot be
// granted; the shop asks before it sells.
class ApplyShopPurchaseCommand final : public GameMetaCommand<ApplyShopPurchaseCommandParams> {
public:
    static constexpr const char* NoProductMessage = "No product to apply";
    static constexpr const char* NoSaveMessage = "No save to apply the purchase to.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    AddResourcesCommand& Grant(const ShopProductConfig& product) const;

    GameShopDataProvider* _gameShopDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(ApplyShopPurchaseCommand)

}  // namespace parlor
