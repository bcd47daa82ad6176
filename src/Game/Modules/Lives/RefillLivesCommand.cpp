/*
 * Sells a full set of lives: the rule asks the lives data provider whether a refill applies at
 * all, then lets the resource-deduction command judge the price. Execution pays through the very
 * command the rule stored in the status, so it depends on a status that has passed the rule.
 */
#include "Game/Modules/Lives/RefillLivesCommand.h"

#include "Game/Modules/Inventory/DeductResourcesCommand.h"

namespace parlor {

bool RefillLivesCommand::CanExecuteInternal(const Params&, Status& status) {
    if (!HasSave(status)) return false;
    if (_livesDataProvider->AreLivesFull()) {
        status.ReasonMessage = AlreadyFullMessage;
        return false;
    }
    if (_livesDataProvider->IsInfiniteLivesModeActive()) {
        status.ReasonMessage = InfiniteLivesMessage;
        if (auto untilEnd = _livesDataProvider->GetTimeUntilInfiniteLivesEnd())
            status.ExpireTime = VTTimestamp(status.ExecutionTime + *untilEnd);
        return false;
    }
    auto& deduct = DeductResourcesCommandExtensions::GetDeductResourcesCommand(
        *_commandService, ResourceCollection(_livesDataProvider->GetFullRefillCost()), ResourceChanged::Source::LivesRefill);
    status.DeductCostCommand = &deduct;
    std::shared_ptr<const DeductResourcesCommand::Status> deductStatus;
    if (deduct.CanExecute(deductStatus, true)) return true;
    status.ReasonMessage = CantAffordPrefix + deductStatus->ReasonMessage;
    return false;
}

void RefillLivesCommand::ExecuteInternal(const Params&, const Status& status, Result&) {
    status.DeductCostCommand->Execute();
    // The count follows from this stamp: with, say, 5 lives at 30 minutes each, it is set 150
    // minutes back.
    Lives().LifeCreationStartedTimestamp = VTTimestamp(status.ExecutionTime) - Interval() * MaxLives();
}

}  // namespace parlor
