#pragma once

#include "Framework/Vantor/Commands/VTCommandExtensions.h"
#include "Game/Containers/GameMetaCommand.h"
#include "Game/Modules/Inventory/IResourceChangedResult.h"
#include "Game/Modules/Inventory/ResourceCollection.h"
#include "Schemas/GeneratedCode/ResourceChanged.h"

namespace parlor {

class InventoryDataProvider;

struct DeductResourcesCommandParams {
    // Positive amounts to spend.
    ResourceCollection Resources;
    ResourceChanged::Source Source = ResourceChanged::Source::BoosterUsed;
    PARLOR_COMMAND_PARAMS(DeductResourcesCommandParams, Resources, Source)
};

struct DeductResourcesCommandResult : VTCommandResult<DeductResourcesCommandParams>, IResourceChangedResult {
    // The spent amounts, positive.
    ResourceCollection ChangedResources;
    const ResourceCollection& GetChangedResources() const override { return ChangedResources; }
};

// Spends resources; lives are spent by taking them one by one. Entries of one resource are
// summed before the check, so two entries of 6 coins need 12. Refuses an entry without a
// resource and an amount of zero or less, since neither is a spend.
class DeductResourcesCommand final
    : public GameMetaCommand<DeductResourcesCommandParams, VTCommand<>::Status, DeductResourcesCommandResult> {
public:
    static constexpr const char* NoSaveMessage = "No save to deduct resources from.";
    // How a refusal for too little of a resource begins: the one a shop can cure.
    static constexpr const char* CantAffordPrefix = "Can't afford. ";
    static constexpr const char* NullResourceTitle = "NullResourceAdded";
    static constexpr const char* NullResourceMessage = "Can't deduct a resource without a config.";

    using GameMetaCommand::GameMetaCommand;
    void Init(ContextBase& context) override;

protected:
    bool CanExecuteInternal(const Params& params, Status& status) override;
    void ExecuteInternal(const Params& params, const Status& status, Result& result) override;

private:
    InventoryDataProvider* _inventoryDataProvider = nullptr;
};

PARLOR_COMMAND_EXTENSIONS(DeductResourcesCommand)

}  // namespace parlor
