/*
 * Handles a booster press in two stages. The check resolves the resource to its booster config,
 * tests the level lock, then asks the free-use, deduct and apply commands in turn whether they
 * could run, and gathers the findings in the status. Execution relies on that status: it reports
 * the activation, spends the free use or one unit, and applies the booster.
 */
#include "Game/Modules/Booster/UseInventoryBoosterCommand.h"

#include "Contexts/ContextBase.h"
#include "Game/Modules/Booster/ApplyBoosterCommand.h"
#include "Game/Modules/Booster/BoosterConfig.h"
#include "Game/Modules/Booster/BoosterDataProvider.h"
#include "Game/Modules/Booster/UseFreeBoosterCommand.h"
#include "Game/Modules/Inventory/BoosterResourceTrait.h"
#include "Game/Modules/Inventory/DeductResourcesCommand.h"
#include "Game/Modules/Inventory/InventoryDataProvider.h"
#include "Game/Modules/Inventory/ResourceConfig.h"
#include "Game/Modules/LevelProgression/LevelProgressionDataProvider.h"
#include "Services/AnalyticsService/IAnalyticsService.h"
#include "Services/ConfigService/ConfigService.h"

namespace parlor {

namespace {

ResourceCollection OneUnitOf(const SerializableGuid& resource) { return ResourceCollection(ResourceData(resource, 1)); }

}  // namespace

void UseInventoryBoosterCommand::Init(ContextBase& context) {
    GameMetaCommand::Init(context);
    _configService = &context.GetService<ConfigService>();
    _inventoryDataProvider = &context.GetService<InventoryDataProvider>();
    _levelProgressionDataProvider = &context.GetService<LevelProgressionDataProvider>();
    _boosterDataProvider = &context.GetService<BoosterDataProvider>();
}

bool UseInventoryBoosterCommand::CanExecuteInternal(const Params& params, Status& status) {
    ResourceConfig* resource = nullptr;
    // The lookup's result is not tested: `resource` starts as null, and a missing resource, trait
    // or config all end in the refusal below.
    _configService->TryGetConfig(params.BoosterResourceConfig.Value(), resource);
    const BoosterResourceTrait* trait = resource ? resource->GetTrait<BoosterResourceTrait>() : nullptr;
    status.Config = trait ? trait->BoosterConfig.Get(_configService) : nullptr;
    if (!status.Config) {
        status.ReasonMessage = "Invalid booster config on resource " + _inventoryDataProvider->GetResourceName(params.BoosterResourceConfig);
        return false;
    }
    // With the limit at 4, index 4 is refused and index 5 passes. The refusal is told by its flag
    // alone, with no reason text.
    if (_levelProgressionDataProvider->GetCurrentlyPlayingLevelIndex() <= LastLockedLevelIndex) {
        status.LockedByLevel = true;
        return false;
    }
    auto& free = UseFreeBoosterCommandExtensions::GetUseFreeBoosterCommand(*_commandService, params.MiniGameType,
                                                                          params.BoosterResourceConfig);
    std::shared_ptr<const UseFreeBoosterCommand::Status> freeStatus;
    // A refusal here does not end the check; it means that a unit has to be paid, so the deduction
    // is checked next.
    status.IsFree = free.CanExecute(freeStatus, true);
    if (!status.IsFree) {
        auto& deduct = DeductResourcesCommandExtensions::GetDeductResourcesCommand(
            *_commandService, OneUnitOf(params.BoosterResourceConfig), ResourceChanged::Source::BoosterUsed);
        std::shared_ptr<const DeductResourcesCommand::Status> deductStatus;
        if (!deduct.CanExecute(deductStatus, true)) {
            status.ReasonMessage = "Can't deduct booster: " + deductStatus->ReasonMessage;
            status.HasToBuyBooster = true;
            return false;
        }
    }
    // Nothing has been deducted yet, so the count still includes the unit this use would take.
    // Refusals above this line leave it at 0.
    status.BoosterCount = _inventoryDataProvider->GetResourceAmount(params.BoosterResourceConfig);
    // The apply command takes the booster config's id, whereas the free-use and deduct commands
    // take the resource's; the two ids are not interchangeable.
    auto& apply = ApplyBoosterCommandExtensions::GetApplyBoosterCommand(*_commandService, SerializableGuid(status.Config->Id()),
                                                                        params.AdditionalData);
    std::shared_ptr<const ApplyBoosterCommand::Status> applyStatus;
    if (apply.CanExecute(applyStatus, true)) return true;
    // Passed up so that the caller can tell a booster that still needs a target from one that
    // cannot work now.
    status.RequiresBoosterParameters = applyStatus->RequiresBoosterParameters;
    status.MinigameApplyCommandStatus = applyStatus->MinigameApplyCommandStatus;
    status.ReasonMessage = "Can't apply booster: " + applyStatus->ReasonMessage;
    return false;
}

void UseInventoryBoosterCommand::ExecuteInternal(const Params& params, const Status& status, Result&) {
    // Must stay ahead of the payment, so that the figures describe the state before this use: with
    // 3 units in stock, 3 is reported and not 2.
    _analyticsService->TrackBoosterActivated(*status.Config, _boosterDataProvider->GetCurrentBoosterUsedAmount(*status.Config),
                                             _inventoryDataProvider->GetResourceAmount(params.BoosterResourceConfig),
                                             BoosterAcquisitionSource::Inventory);
    // Follows the check's answer, so what is spent here is what the check found possible.
    if (status.IsFree) {
        UseFreeBoosterCommandExtensions::GetUseFreeBoosterCommand(*_commandService, params.MiniGameType, params.BoosterResourceConfig)
            .Execute();
    } else {
        DeductResourcesCommandExtensions::GetDeductResourcesCommand(*_commandService, OneUnitOf(params.BoosterResourceConfig),
                                                                    ResourceChanged::Source::BoosterUsed)
            .Execute();
    }
    // Built from the same config id and additional data as in the check, so the booster applied is
    // the one that was checked.
    ApplyBoosterCommandExtensions::GetApplyBoosterCommand(*_commandService, SerializableGuid(status.Config->Id()), params.AdditionalData)
        .Execute();
}

}  // namespace parlor
