#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"

namespace parlor {

class ConfigService;

struct PurchaseResourcesCommandParams {
    // What is bought.
    ResourceCollection Resources;
    ResourceChanged::Source Source = ResourceChanged::Source::BoosterPurchase;
    PARLOR_COMMAND_PARAMS(PurchaseResourcesCommandParams, Resources, Source)
};

struct PurchaseResourcesCommandStatus : VTCommand<>::Status {
    // The summed price, filled by the check.
    ResourceCollection Cost;
};

// Pays each bought resource's configured price once per entry (whatever its amount), then
// grants the resources; both run as children.
class PurchaseResourcesCommand final : public GameMetaCommand<PurchaseResourcesCommandParams, PurchaseResourcesCommandStatus> {
public:
    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    ConfigService* _configService = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(PurchaseResourcesCommand)

}  // namespace parlor
