/*
 * Grants a list of resources entry by entry, each by the route its kind needs. The check first
 * makes sure that there is a save and that every config resolves, so nothing is granted from a
 * list with a bad entry. Lives, endless time, gallery rewards and unlock progress are handed to
 * other commands, while stars and ordinary resources are added to the inventory model here. Each
 * entry that isn't skipped ends up in the result and in analytics with the amount held before it.
 */
#include "Game/Modules/Inventory/AddResourcesCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Containers/GameMetaModelContainer.h"
#include "Game/Modules/Inventory/DurationResourceTrait.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceAmount.h"
#include "Game/Modules/Inventory/ResourceCategoryConfigConstants.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/Inventory/ResourceConfigConstants.h"
#include "Game/Modules/Inventory/UniqueResourceTrait.h"
#include "Game/Modules/LevelProgression/AdvanceUnlockSequenceCommand.h"
#include "Game/Modules/Lives/AddEndlessLivesTimeCommand.h"
#include "Game/Modules/Lives/AddMinigameLifeCommand.h"
#include "Game/Modules/Lives/LivesDataProvider.h"
#include "Game/Modules/StarGallery/GrantStarGalleryRewardCommand.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

void AddResourcesCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _livesDataProvider = &context.GetService<LivesDataProvider>();
}

bool AddResourcesCommand::CanExecuteInternal(const Params& params, Status& status) {
    if (!_gameMetaModelContainer) {
        status.ReasonMessage = NoSaveMessage;
        return false;
    }
    for (const ResourceData& entry : params.Resources) {
        ResourceConfig* config = nullptr;
        if (!entry.HasConfig() || !_configService->TryGetConfig(entry.ResourceId(), config)) {
            status.ReasonMessage = "Resource with config: " + entry.Config.ToStringId() + " is invalid";
            return false;
        }
    }
    return true;
}

// The first unit is tried even at full lives, leaving that case to the life command. With 5 units
// and two lives missing, two are given and the third pass stops.
void AddResourcesCommand::GrantLives(std::int32_t units) {
    // Past full lives further units change nothing the player can see, so they stop there.
    for (std::int32_t i = 0; i < units; ++i) {
        if (i > 0 && _livesDataProvider->AreLivesFull()) break;
        ExecuteIfAllowedNow(AddMinigameLifeCommandExtensions::GetAddMinigameLifeCommand(*_commandService));
    }
}

void AddResourcesCommand::ExecuteInternal(const Params& params, const Status&, Result& result) {
    for (const ResourceData& entry : params.Resources) {
        ResourceConfig* config = nullptr;
        // The return value can be ignored because the check already resolved this config; without
        // that check the pointer could be null below.
        _configService->TryGetConfig(entry.ResourceId(), config);
        // Read anew for each entry, so a unique resource listed twice in one grant is added once
        // and then skipped, without a result entry or analytics.
        const std::int32_t previous = _inventoryDataProvider->GetResource(config).Amount;
        if (previous > 0 && config->HasTrait<UniqueResourceTrait>()) continue;

        if (config->IsInCategory(ResourceCategoryConfigConstants::MinigameEndlessLife)) {
            const auto* duration = config->GetTrait<DurationResourceTrait>();
            // Three units of a 600-second item give 1800 seconds in a single command. Without a
            // duration trait the product is 0 and no time is added.
            const std::int32_t seconds = ResourceAmount::Multiply(duration ? duration->DurationSeconds : 0, entry.Amount);
            if (seconds > 0)
                ExecuteIfAllowedNow(AddEndlessLivesTimeCommandExtensions::GetAddEndlessLivesTimeCommand(*_commandService, seconds));
        } else if (entry.ResourceId() == ResourceConfigConstants::MinigameLife) {
            GrantLives(entry.Amount);
        } else if (entry.ResourceId() == ResourceConfigConstants::Stars) {
            // Both see the star count from before this grant.
            ExecuteIfAllowedNow(GrantStarGalleryRewardCommandExtensions::GetGrantStarGalleryRewardCommand(*_commandService, entry));
            ExecuteIfAllowedNow(AdvanceUnlockSequenceCommandExtensions::GetAdvanceUnlockSequenceCommand(*_commandService, entry.Amount));
            _gameMetaModelContainer->InventoryModel.AddResource(entry);
        } else {
            _gameMetaModelContainer->InventoryModel.AddResource(entry);
        }
        result.ChangedResources.Add(entry);
        _analyticsService->ResourceChange(entry, previous, params.Source, params.SourceId);
    }
}

}  // namespace parlor
