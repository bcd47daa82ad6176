/*
 * Spends a list of resources after checking that the whole list can be paid. The check sums the
 * entries per resource and compares the sums with what the player holds, changing nothing.
 * Execution then walks the original entries, so analytics gets one record for each entry, not one
 * for each resource. It relies on the check for set configs and positive amounts.
 */
#include "Game/Modules/Inventory/DeductResourcesCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Lives/ConsumeMinigameLifeCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/CrashlyticsService/ICrashlyticsService.h"

namespace parlor {

void DeductResourcesCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
}

bool DeductResourcesCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    ResourceCollection totals;
    for (const ResourceData& entry : params.Resources) {
        if (!entry.HasConfig()) {
            _crashlyticsService->LogError(NullResourceTitle, "Trying to add null resource with amount " + std::to_string(entry.Amount));
            status.ReasonMessage = NullResourceMessage;
            return false;
        }
        if (entry.Amount <= 0) {
            status.ReasonMessage = "Can't deduct an amount of " + std::to_string(entry.Amount) + " of " +
                                  _inventoryDataProvider->GetResourceName(entry.ResourceId());
            return false;
        }
        totals.Add(entry);
    }
    // Compares sums because each entry alone could pass: with 10 coins held, two entries of 6 are
    // each affordable but their total of 12 is refused.
    for (const ResourceData& total : totals) {
        if (_inventoryDataProvider->GetResourceAmount(total.ResourceId()) < total.Amount) {
            status.ReasonMessage = std::string(CantAffordPrefix) + "To little " + _inventoryDataProvider->GetResourceName(total.ResourceId());
            return false;
        }
    }
    return true;
}

void DeductResourcesCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    result.ChangedResources = params.Resources;
    for (const ResourceData& entry : params.Resources) {
        // Taken before the change and again for each entry, so a second entry of the same resource
        // reports the amount left by the first.
        const std::int32_t previous = _inventoryDataProvider->GetResourceAmount(entry.ResourceId());
        if (entry.ResourceId() == ResourceConfigConstants::MinigameLife) {
            auto& consume = ConsumeMinigameLifeCommandExtensions::GetConsumeMinigameLifeCommand(*_commandService);
            for (std::int32_t i = 0; i < entry.Amount; ++i) ExecuteIfAllowedNow(consume);
        } else {
            // The model only adds, so spending is adding the negated entry; analytics gets the
            // same negative amount, while the result keeps it positive.
            _gameMetaModelContainer->InventoryModel.AddResource(-entry);
        }
        _analyticsService->ResourceChange(-entry, previous, params.Source, std::nullopt);
    }
}

}  // namespace parlor
